// The desktop program as it starts for a user, with one thing done in it once its window is up: a
// name goes into the records list and then a family name is typed. "ready" on standard output says
// both are done; the test then ends the process from outside.
#include <QLineEdit>
#include <QTableView>
#include <cstdio>

#include "main_window.h"
#include "name_list_view.h"
#include "program.h"

int main(int argc, char** argv) {
    using namespace lumivo::app;
    return startProgram(argc, argv, [](MainWindow& window) {
        auto* records = window.findChild<QTableView*>(QStringLiteral("超级列表框_记录列表"));
        nameListModel(records)->appendRow({QStringLiteral("1"), QStringLiteral("张\r\n伟"),
                                           QStringLiteral("13"), QStringLiteral("18"), QStringLiteral("土火"),
                                           QStringLiteral("8 13 6 18 6"), QStringLiteral("金火土"),
                                           QStringLiteral("77")});
        // Typed after the record: only a save at the end of the run can hold it.
        window.findChild<QLineEdit*>(QStringLiteral("编辑框_姓氏"))->setText(QStringLiteral("欧阳"));
        std::puts("ready");
        std::fflush(stdout);
    });
}
