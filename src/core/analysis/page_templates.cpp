/*
 * Holds three fixed pages the analysis fills in: the name report, one character's page and a
 * family name's page. They are kept as UTF-8 raw strings with LF line ends. Each accessor converts
 * its page once, on the first call, to GBK with CR LF through toPage, and keeps the result in a
 * function-local static. It returns a const reference that stays valid for the rest of the
 * program. Placeholders are the brace-wrapped names in the text, and a caller must copy the
 * template before filling them in.
 */
#include "analysis/page_templates.h"

#include "text/gbk.h"

namespace lumivo {
namespace {

// The pages carry their look twice: in the style sheet for full browsers, and in plain attributes
// (width, bgcolor, cellspacing, cellpadding, font) for the program's own page view, which reads those
// better; the family-name page keeps its margins of 30 in the padding of a table, which that view
// honours where it ignores the body's margin attributes.
constexpr const char* kNameReport = R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>名字评分</title>
<style type="text/css">
body { margin: 0px; }
div, td { font-size: 14px; color: #000000; line-height: 26px; }
.tablebgcolor { background-color: #BBAC85; width: 96%; }
.tdbgcolor { background-color: #FDFBF2; padding-left: 5px; }
.fontcolor1 { font-size: 18px; font-weight: bold; color: #000000; }
.fontcolor3 { color: #FF0000; }
.sy { display: inline; width: 1px; height: 1px; overflow: hidden; color: #f6f6f6; }
.divh { height: 8px; }
</style>
</head>
<body bgcolor="#FFFFEC">
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor">
<td bgcolor="#FDFBF2" width="64%">
<table width="100%" cellspacing="0" cellpadding="2">
<tr><td width="16%"></td><td width="14%"><font color="#ababab">繁体</font></td><td width="22%"><font color="#ababab">拼音</font></td><td width="16%"><font color="#ababab">简体笔划</font></td><td width="16%"><font color="#ababab">康熙笔划</font></td><td width="16%"><font color="#ababab">字意五行</font></td></tr>
<tr><td><span class="fontcolor1"><font size="5"><b>{简体姓氏1}</b></font></span></td><td><font color="#aaaaaa">{繁体姓氏1}</font></td><td><font color="#aaaaaa">{姓氏1拼音}</font></td><td>{简体姓氏1笔划}</td><td>{繁体姓氏1笔划}</td><td>{姓氏1五行}</td></tr>
<tr><td><span class="fontcolor1"><font size="5"><b>{简体姓氏2}</b></font></span></td><td><font color="#aaaaaa">{繁体姓氏2}</font></td><td><font color="#aaaaaa">{姓氏2拼音}</font></td><td>{简体姓氏2笔划}</td><td>{繁体姓氏2笔划}</td><td>{姓氏2五行}</td></tr>
<tr><td><span class="fontcolor1"><font size="5"><b>{简体名字1}</b></font></span></td><td><font color="#aaaaaa">{繁体名字1}</font></td><td><font color="#aaaaaa">{名字1拼音}</font></td><td>{简体名字1笔划}</td><td>{繁体名字1笔划}</td><td>{名字1五行}</td></tr>
<tr><td><span class="fontcolor1"><font size="5"><b>{简体名字2}</b></font></span></td><td><font color="#aaaaaa">{繁体名字2}</font></td><td><font color="#aaaaaa">{名字2拼音}</font></td><td>{简体名字2笔划}</td><td>{繁体名字2笔划}</td><td>{名字2五行}</td></tr>
</table>
</td>
<td bgcolor="#FDFBF2" width="18%">天格-&gt; {天格}({天格五行})<br>人格-&gt; {人格}({人格五行})<br>地格-&gt; {地格}({地格五行})</td>
<td bgcolor="#FDFBF2" width="18%">外格-&gt; {外格}({外格五行})<br>总格-&gt; {总格}({总格五行})</td>
</tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><font color="#808080" style="font-size: 12px; line-height: 20px;">说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。特别注意的是,如果名字分数低或评价为凶,一旦使用,能冲破命象则能异于常人、大富大贵、高高在上,如冲不破,则可能一生坎坷,能冲破的人毕竟是少数,这就是为什么个别“名人”的名字测下来分数反而很低的原因,他们靠后天的不断努力及机遇压制了命理的限制.而分数高,命理好,则能少走很多弯路,更容易成功。本方法测命理只供参考,切勿影响生活!</font><span class="sy"><font color="#f6f6f6" style="font-size: 1px;">[ 结果来源于： Lumivo ]</font></span></td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>天格{天格}的解析：</b></span>天格数是先祖留传下来的，其数理对人影响不大。（由于姓是固定的，所以天格也是固定的，不论凶吉都无法改)</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{天格总论}（<span class="fontcolor3"><font color="#FF0000">{天格吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{天格释义}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>人格{人格}的解析：</b></span>人格数又称主运，是整个姓名的中心点，影响人的一生命运。</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{人格总论}（<span class="fontcolor3"><font color="#FF0000">{人格吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{人格释义}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>地格{地格}的解析：</b></span>地格数又称前运，影响人中年（36岁）以前的活动力。</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{地格总论}（<span class="fontcolor3"><font color="#FF0000">{地格吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{地格释义}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>总格{总格}的解析：</b></span>总格又称后运，影响人中年（36岁）以后的命运。</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{总格总论}（<span class="fontcolor3"><font color="#FF0000">{总格吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{总格释义}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>外格{外格}的解析：</b></span>外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{外格总论}（<span class="fontcolor3"><font color="#FF0000">{外格吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{外格释义}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><span class="fontcolor1"><b>对三才数理的影响：</b></span><br>您的姓名三才配置为：{三才}。它具有如下数理诱导力，据此会对人生产生一定的影响。</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2">{三才总论}（<span class="fontcolor3"><font color="#FF0000">{三才吉凶}</font></span>）</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"> → 详细解释：<br>{三才释义}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">对基础运的影响</td><td bgcolor="#FDFBF2">{基础运}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">对成功运的影响</td><td bgcolor="#FDFBF2">{成功运}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">对人际关系的影响</td><td bgcolor="#FDFBF2">{人际关系}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">对性格的影响</td><td bgcolor="#FDFBF2">{性格}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">天格{天格}有以下数理暗示</td><td bgcolor="#FDFBF2">{天格数理暗示}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">人格{人格}有以下数理暗示</td><td bgcolor="#FDFBF2">{人格数理暗示}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">地格{地格}有以下数理暗示</td><td bgcolor="#FDFBF2">{地格数理暗示}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">总格{总格}有以下数理暗示</td><td bgcolor="#FDFBF2">{总格数理暗示}</td></tr>
<tr class="tdbgcolor"><td bgcolor="#FDFBF2" width="20%">外格{外格}有以下数理暗示</td><td bgcolor="#FDFBF2">{外格数理暗示}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" align="center" cellspacing="1" cellpadding="4" bgcolor="#BBAC85">
<tr class="tdbgcolor"><td bgcolor="#FDFBF2"><b>总评及建议：</b><br>&nbsp;&nbsp;{总分建议}</td><td bgcolor="#FDFBF2" width="40%" align="center" valign="middle">姓名五格评分：<b class="fontcolor3"><font color="#FF0000" face="Arial" style="font-size: 24px;">{评分总分}</font></b> 分</td></tr>
</table>
{出处}{读音}{名字评价}{八字五行}<div class="divh">&nbsp;</div>
</body>
</html>)";

// One character's page: the character large and red beside a four-row table of pinyin, radical,
// the two stroke counts and the element, then the basic and detailed explanations under rules.
// {汉字} appears both in the title and in the large cell, so both places need the same value. The
// outer table is a fixed 580 pixels and centred, and word-break: break-all lets long explanations
// without spaces still wrap inside it.
constexpr const char* kCharacterPage = R"(<html>
<head>
<meta http-equiv="Content-Language" content="zh-cn">
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<style type="text/css">
body { font-size: 12px; font-family: 宋体; margin: 0px; padding: 0px; border-top: 2px solid #E7ECF8; background-position: center top; background-repeat: repeat-y; }
a { color: #4a4a48; font-size: 12px; font-family: 宋体; text-decoration: none; }
a:hover { color: #0482C6; }
td { color: #3C3C3C; font-size: 14px; line-height: 20px; font-family: 宋体; }
.font_14 { font-size: 22px; line-height: 130%; font-family: 宋体; }
.font_14 a { font-size: 22px; line-height: 130%; }
.font_14 a:hover { color: #0482C6; }
.font_22 { font-size: 52px; color: #FF0000; line-height: 130%; font-family: 宋体; }
.table4 { font-size: 12px; line-height: 130%; font-family: 宋体; }
</style>
<title>{汉字}</title>
</head>
<body topmargin="2" leftmargin="0" bgcolor="#FFFFEC">
<table width="580" align="center" style="word-break: break-all;">
<tr><td></td></tr>
<tr><td>
<table width="100%" height="47">
<tr>
<td class="font_22" width="90" align="center" valign="top"><font color="#FF0000" style="font-size: 52px;">{汉字}</font></td>
<td>
<table width="95%" align="center" cellpadding="3" cellspacing="1" bgcolor="#FFFFFF">
<tr bgcolor="#E7ECF8"><td width="15%" bgcolor="#E7ECF8">拼音：</td><td width="55%" class="font_14" bgcolor="#E7ECF8"><font style="font-size: 22px;">{拼音}</font></td><td width="20%" bgcolor="#E7ECF8">简体笔划：</td><td width="10%" bgcolor="#E7ECF8">{简体笔划}</td></tr>
<tr bgcolor="#E7ECF8"><td width="15%" bgcolor="#E7ECF8">部首：</td><td width="55%" bgcolor="#E7ECF8">{部首}</td><td width="20%" bgcolor="#E7ECF8">繁体笔划：</td><td width="10%" bgcolor="#E7ECF8">{繁体笔划}</td></tr>
<tr bgcolor="#E7ECF8"><td width="15%" bgcolor="#E7ECF8">五行：</td><td colspan="3" bgcolor="#E7ECF8">{五行}</td></tr>
</table>
</td>
</tr>
</table>
</td></tr>
<tr><td>
<table width="98%" align="center">
<tr><td><br><b>基本解释</b>：<hr>{基本解释}<br><br><b>详细解释</b>：<hr>{详细解释}<br><br></td></tr>
</table>
</td></tr>
</table>
</body>
</html>)";

// A family name's page: the name in red, then its origin, where it is found and its notable
// people, each heading followed by a line break and its text. The title puts the name after the
// 百家姓_ prefix, so {姓氏} fills two places.
constexpr const char* kSurnamePage = R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>百家姓_{姓氏}</title>
</head>
<body topmargin="30" leftmargin="30" rightmargin="30" bottommargin="30" bgcolor="#FFFFEC">
<table width="100%" cellspacing="0" cellpadding="30"><tr><td>
<font color="#FF0000" size="5"><b>{姓氏}</b></font><br>
<br><b>姓氏起源</b>： <br>{姓氏起源}<br><br>
<b>分布地域</b>： <br>{聚集地}<br><br>
<b>历史名人</b>： <br>{历史名人}<br>
</td></tr></table>
</body>
</html>)";

// The source holds the pages in UTF-8 with LF; the program's pages are GBK with CR LF.
std::string toPage(const char* utf8) {
    std::string crlf;
    // Copies byte by byte up to the terminating NUL.
    for (const char* p = utf8; *p; ++p) {
        // The CR goes in just before the LF it precedes, so "a\nb" becomes "a\r\nb". A CR already
        // standing before an LF is not noticed and would give CR CR LF, so the pages must keep
        // LF-only line ends.
        if (*p == '\n') crlf += '\r';
        crlf += *p;
    }
    // The conversion runs after the line-end change and covers the Chinese headings and the
    // placeholder names too. Placeholders in the returned page are therefore GBK bytes and must be
    // searched for in GBK, not in UTF-8.
    return utf8ToGbk(crlf);
}

}  // namespace

// The report page holds a grid of two family-name and two given-name characters with their
// traditional forms, pinyin, both stroke counts and elements, and the five grid numbers with their
// elements. Below come each grid's explanation, the three talents, four influences, the grids'
// hints, and the total with its advice. The sections rendered elsewhere fill {出处}{读音}{名字评价}{八字五行},
// which sit together at the end in that order. Grid numbers such as {天格} occur several times: in
// the grid box, the explanation heading and the hints table.
const std::string& nameReportTemplate() {
    // A function-local static is initialised only once, even when first calls come at the same
    // time, so toPage runs once per page and later calls return the same string.
    static const std::string page = toPage(kNameReport);
    return page;
}

// Built once and kept in the same way as the report page.
const std::string& characterPageTemplate() {
    static const std::string page = toPage(kCharacterPage);
    return page;
}

const std::string& surnamePageTemplate() {
    // Built once, like the other two pages.
    static const std::string page = toPage(kSurnamePage);
    return page;
}

}  // namespace lumivo
