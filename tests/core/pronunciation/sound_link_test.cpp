// Finding the spoken form in the dictionary page, and the address the page is asked for.
#include "pronunciation/sound_link.h"

#include <gtest/gtest.h>

#include "pronunciation/dictionary_address.h"
#include "pronunciation/local_http_server.h"
#include "pronunciation/page_fetch.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using namespace std::string_literals;
using testing::LocalHttpServer;

TEST(SoundLink, FollowsTheMarkerRule) {
    struct Case {
        const char* name;
        std::string body;
        std::string address;
    };
    const Case cases[] = {
        {"no marker", "<a href=\"/x.mp3\">Mary</a>", ""},
        {"an empty page", "", ""},
        {"one link", "<p><a href=\"#\" url=\"http://s.test/mary.mp3\" class=\"play\"></a></p>",
         "http://s.test/mary.mp3"},
        {"several links give the first",
         "<a href=\"#\" url=\"http://s.test/uk.mp3\"></a><a href=\"#\" url=\"http://s.test/us.mp3\"></a>",
         "http://s.test/uk.mp3"},
        {"the marker once without .mp3 keeps the rest",
         "x<a href=\"#\" url=\"http://s.test/mary\">play</a>\n", "http://s.test/mary\">play</a>\n.mp3"},
        {"the piece ends at the second marker", "<a href=\"#\" url=\"one\"><a href=\"#\" url=\"two.mp3\">",
         "one\">.mp3"},
        {"a .mp3 before the marker does not count", "a.mp3 <a href=\"#\" url=\"b\">", "b\">.mp3"},
        {"the marker at the very end", "<a href=\"#\" url=\"", ".mp3"},
        {"the text ends at the first NUL", "<a href=\"#\" url=\"a\0.mp3"s, "a.mp3"},
        {"nothing after a NUL is looked at", "page\0<a href=\"#\" url=\"a.mp3"s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is checked on its own, and SCOPED_TRACE names the case in any failure.
        EXPECT_EQ(soundAddressInPage(c.body), c.address);
    }
}

TEST(SoundLink, ThePageIsReadAsUtf8AndTurnedIntoGbk) {
    // The page is read as UTF-8 and given back in the program's GBK text.
    EXPECT_EQ(dictionaryPageText("玛丽 Mary"), "玛丽 Mary"_gbk);
    // A character GBK lacks and a stray byte each become "?"; the rest of the page survives.
    EXPECT_EQ(dictionaryPageText("a😀b\xff"
                                 "c\xe4\xb8"),
              "a?b?c??");
    // A stray byte at the start of the page does not stop the search, and the address comes back
    // as GBK.
    EXPECT_EQ(soundAddressInPage("\xfe<a href=\"#\" url=\"http://s.test/读音.mp3\">"),
              "http://s.test/读音.mp3"_gbk);
}

TEST(DictionaryAddress, ReadsTheServiceSetting) {
    struct Case {
        const char* setting;
        bool valid;
        const char* host;
        int port;
    };
    // Spaces are trimmed, the host is lowercased, and an absent port is 0. A bracketed IPv6 host
    // keeps its brackets. A port must be digits from 1 to 65535. A scheme, a path, inner spaces,
    // an unbracketed IPv6 address, an empty host and a leading hyphen are each refused.
    const Case cases[] = {
        {"dict.example", true, "dict.example", 0},
        {"  Dict.Example:8080 ", true, "dict.example", 8080},
        {"127.0.0.1:65535", true, "127.0.0.1", 65535},
        {"[::1]:8080", true, "[::1]", 8080},
        {"[::1]", true, "[::1]", 0},
        {"", false, "", 0},
        {"   ", false, "", 0},
        {":80", false, "", 0},
        {"dict.example:", false, "", 0},
        {"dict.example:0", false, "", 0},
        {"dict.example:65536", false, "", 0},
        {"dict.example:80x", false, "", 0},
        {"dict example", false, "", 0},
        {"http://dict.example", false, "", 0},
        {"dict.example/s", false, "", 0},
        {"::1", false, "", 0},
        {"-dict.example", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::optional<DictionaryService> service = parseDictionaryService(c.setting);
        // ASSERT ends this case on a mismatch, so an absent value is never dereferenced below.
        ASSERT_EQ(service.has_value(), c.valid);
        if (!service) continue;
        EXPECT_EQ(service->host, c.host);
        EXPECT_EQ(service->port, c.port);
    }
}

TEST(DictionaryAddress, PercentEncodesTheName) {
    DictionaryService plain{"dict.example", 0};
    DictionaryService withPort{"127.0.0.1", 8080};
    // A port of 0 leaves the port out of the address.
    EXPECT_EQ(dictionaryAddress(plain, "Mary"), "http://dict.example/s?wd=Mary");
    EXPECT_EQ(dictionaryAddress(withPort, "Mary Ann"), "http://127.0.0.1:8080/s?wd=Mary%20Ann");
    // Letters, "-", "_", "." and "~" stay as they are, and the apostrophe is encoded.
    EXPECT_EQ(dictionaryAddress(plain, "O'Neil-Smith_Jr.~"), "http://dict.example/s?wd=O%27Neil-Smith_Jr.~");
    // Each character with a meaning in a URL is encoded, "%" included, so the name cannot end the
    // query or add a parameter.
    EXPECT_EQ(dictionaryAddress(plain, "a&b=c#d+e%f/g?h"),
              "http://dict.example/s?wd=a%26b%3Dc%23d%2Be%25f%2Fg%3Fh");
    // The program's text goes out byte for byte: GBK for a Chinese name.
    EXPECT_EQ(dictionaryAddress(plain, "玛丽"_gbk), "http://dict.example/s?wd=%C2%EA%C0%F6");
}

TEST(SoundLink, FromTheNameToTheSoundThroughTheService) {
    LocalHttpServer server([](const std::string&) {
        return LocalHttpServer::response(
            "200 OK",
            "<html><h1>Mary Ann 玛丽安</h1>"
            "<a href=\"#\" url=\"http://sound.test/en/mary_ann.mp3\">英</a>"
            "<a href=\"#\" url=\"http://sound.test/us/mary_ann.mp3\">美</a></html>");
    });
    // The service setting points at the local server, so the real address builder and fetch run
    // end to end.
    DictionaryService service{"127.0.0.1", server.port()};
    std::string body = fetchPage(dictionaryAddress(service, "Mary Ann"), "", std::chrono::seconds(5));
    // Of the two links on the page, the first is the one taken.
    EXPECT_EQ(soundAddressInPage(body), "http://sound.test/en/mary_ann.mp3");
    ASSERT_EQ(server.requests().size(), 1u);
    // On the wire, the space in the name is sent as %20.
    EXPECT_EQ(LocalHttpServer::pathOf(server.requests()[0]), "/s?wd=Mary%20Ann");
}

}  // namespace
}  // namespace lumivo
