#pragma once

#include <QSize>
#include <QString>

#include <array>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sitebuilder {

// The pages of frmMain that only hold plain controls, built here so that the
// window's own file is about what happens between them. Every place is in
// form units (1/1440 inch) in WizardPages.cpp.

struct HeaderBand { // fraTop
    QFrame *band = nullptr;
    QLabel *title = nullptr; // lblPage
    QLabel *instruction = nullptr; // lblInfo
};

struct WelcomePage { // fraWizard(0)
    QWidget *page = nullptr;
    QLabel *picture = nullptr; // picStart
    QLabel *welcome = nullptr; // lblWelcome
};

struct ProjectPage { // fraWizard(1)
    QWidget *page = nullptr;
    QButtonGroup *options = nullptr; // optProject, ids 0 none, 1 new, 2 load
    std::array<QLineEdit *, 2> paths {}; // txtProject(0) new, (1) load
    std::array<QPushButton *, 2> browse {}; // cmdBrowsePro(0), (1)
};

struct InformationPage { // fraWizard(3)
    QWidget *page = nullptr;
    QLineEdit *title = nullptr; // txtTitle
    QLineEdit *author = nullptr; // txtAuthor
};

struct DestinationPage { // fraWizard(5)
    QWidget *page = nullptr;
    QLineEdit *destination = nullptr; // txtDestination
    QPushButton *browse = nullptr; // cmdBrowseDes
};

struct FinishPage { // fraWizard(6)
    QWidget *page = nullptr;
    QLabel *picture = nullptr; // picFinish
    QCheckBox *view = nullptr; // chkView
};

// A page frame of the wizard's full page size.
QWidget *makePageFrame(int index, QWidget *parent);

HeaderBand makeHeaderBand(QWidget *parent);
QFrame *makeFooterBand(QWidget *parent); // fraBottom
WelcomePage makeWelcomePage(QWidget *parent);
ProjectPage makeProjectPage(QWidget *parent);
InformationPage makeInformationPage(QWidget *parent);
DestinationPage makeDestinationPage(QWidget *parent);
FinishPage makeFinishPage(QWidget *parent);

// The page frames' size and the window's inner size, in pixels.
QSize wizardPageSize();
QSize wizardClientSize();

// The button row under the pages, by control.
struct ButtonRow {
    QPushButton *about = nullptr; // cmdAbout
    QPushButton *back = nullptr; // cmdBack
    QPushButton *next = nullptr; // cmdNext
    QPushButton *cancel = nullptr; // cmdCancel
};
ButtonRow makeButtonRow(QWidget *parent);

} // namespace sitebuilder
