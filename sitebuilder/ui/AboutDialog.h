#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace sitebuilder {

class LinkLabel;

// frmAbout: who made the program, its templates and its toolbar icons, in
// English first; "中 文" switches the credits to Chinese and "English" back.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    bool showsChinese() const { return m_chinese; }
    void switchLanguage();

private:
    void showCredits();

    bool m_chinese = false;
    QList<QLabel *> m_creditLines;
    QPushButton *m_languageButton = nullptr;
};

} // namespace sitebuilder
