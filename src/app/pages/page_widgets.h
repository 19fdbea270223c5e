#pragma once
// Small makers for the named controls of the pages: every control that the program's handlers read or
// write carries its control name (编辑框_姓氏, 按钮_起名 ...) as its objectName.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

#include <initializer_list>

namespace lumivo::app {

// A group box holding one list.
inline QGroupBox* listGroup(const QString& title, QWidget* list) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    return group;
}

template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

inline QPushButton* makeButton(const QString& name, const QString& text) {
    return named(new QPushButton(text), name);
}
inline QRadioButton* makeRadio(const QString& name, const QString& text) {
    return named(new QRadioButton(text), name);
}
inline QCheckBox* makeCheck(const QString& name, const QString& text) {
    return named(new QCheckBox(text), name);
}
// 选择框_排除不宜名字: one choice shared by every result page (the window keeps them in step).
inline QCheckBox* makeAvoidUnfitBox() {
    return makeCheck(QStringLiteral("选择框_排除不宜名字"), QStringLiteral("排除谐音不雅、字义不佳的名字"));
}

inline QLineEdit* makeEdit(const QString& name, const QString& text = {}) {
    return named(new QLineEdit(text), name);
}
inline QComboBox* makeCombo(const QString& name, const QStringList& items = {}) {
    auto* box = named(new QComboBox, name);
    box->addItems(items);
    return box;
}
// Buttons at the right end of a row.
inline QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

// The caption of a Chinese name list: a double click opens the name.
inline QString nameListTitle() {
    return QStringLiteral("姓名列表(双击姓名可查看详细解释)");
}

// A label that names the control after it.
inline QLabel* caption(const QString& text) {
    return new QLabel(text);
}

}  // namespace lumivo::app
