/*
 * Takes the store's pending failure and, only when there is one, warns over the parent with its
 * message, converted from GBK.
 */
#include "read_failure.h"

#include "gbk_text.h"
#include "message_box.h"

namespace lumivo::app {

void tellReadFailure(QWidget* parent, ReferenceStore& store) {
    const StoreError failure = store.takeFailure();
    if (!failure.failed()) return;
    showMessage(parent, QMessageBox::Warning, QStringLiteral("提示"), fromGbk(readFailureMessage(failure)));
}

}  // namespace lumivo::app
