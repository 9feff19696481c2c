#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/Outcome.h"
#include "launcher/core/PanelState.h"
#include "launcher/core/ProgramStarter.h"
#include "launcher/core/SkinSet.h"

class QLabel;
class QTimer;
class QWebEngineProfile;

namespace launcher {

class ClipPlayer;
class FolderView;
class PictureLabel;
class WebPane;

// Where the panel finds its data and its pages, and what the desktop lets
// it do with its own window.
struct LauncherOptions {
    QString folder; // the launcher's own folder (skins, programs, 电脑工具)
    QString host; // the host of the web pages
    bool canPlaceItself = true; // false on desktops that forbid moving one's own window
    // The environment the programs started from the panel get: the user's,
    // as it was before the launcher set itself up.
    QProcessEnvironment userEnvironment = QProcessEnvironment::systemEnvironment();
    // Said once the window is on screen (a setting that was not taken).
    QString startWarning;
};

// frmTabFormLux: the borderless tabbed panel. Tab 0 starts the suite's
// programs or shows a folder of tools, tabs 1 to 7 show web pages; the panel
// parks at the right screen edge and slides back, speaks the time, and takes
// its look and outline from the skin images.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(const LauncherOptions &options, QWidget *parent = nullptr);
    ~LauncherWindow() override;

    // The window's start-up: skin "Green", tab 0, outline, centred, folder
    // view. A skin that cannot be loaded is reported and a plain look used.
    void load();

    void selectTab(int index); // SelectTab
    void resetHoverImages(); // ResetHoverImages
    // ApplySkin: loads the skin folder's images into the holders and the buttons.
    common::Outcome applySkin(const QString &skinName);
    // A chooser click: the skin, then the tab images and hover images again;
    // a skin that cannot be loaded leaves the current one and says why.
    common::Outcome chooseSkin(int index);
    // Leaves marginUnits of the panel showing at the desktop's right edge.
    void park(int marginUnits);
    void slideIn();
    // Starts a row of the program table; the panel parks only once the
    // program has started.
    void startProgram(int row);
    void speakTime();
    void toggleFolderView();

    const PanelState &state() const { return m_state; }
    int skinInUse() const { return m_skinInUse; }
    // Whether the panel still moves itself: false on desktops that forbid it
    // or whose window manager did not put the panel where it was asked.
    bool placesItself() const { return m_options.canPlaceItself; }
    // The right edge of the desktop at the panel's height.
    int desktopRight() const;
    const QRegion &outline() const { return m_outline; }
    ClipPlayer *clipPlayer() const { return m_clipPlayer; }
    QString folderPath() const;

    // Where failures the user must see go; a modal warning unless replaced
    // (tests collect them instead of clicking OK).
    void setWarningHandler(std::function<void(const QString &)> handler);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildTitleRow();
    void buildTabs();
    void buildPages();
    void buildProgramIcons(QWidget *page);
    void buildBottomRow();
    void buildHolders();
    void buildSkinChooser();
    void connectHover();

    void setTabOrder();

    void applySkinImages(const SkinImages &images);
    void showHolderImage(QLabel *target, const QString &holder);
    void hoverBottomButton(QLabel *hovered);
    void bringForward(PictureLabel *slideButton);
    void moveLeftEdge(int left, bool parking);
    void checkPlacement();
    void refusePlacement();
    void slideTick();
    void openFromFolder(const QString &path);
    void runFromFolder(const QString &path);
    void warn(const QString &message);
    void dragFromTitle();
    QImage paintedSurface() const;

    LauncherOptions m_options;
    PanelState m_state;
    SkinImages m_skin;
    QRegion m_outline;
    ProgramStarter m_starter;
    int m_skinInUse = -1;
    bool m_parkingRefusalShown = false;
    // Where the panel last asked to stand, and where it stood before (to go
    // back to when the window manager puts it elsewhere).
    std::optional<int> m_requestedLeft;
    QPoint m_positionBeforeMove;
    bool m_parkRequested = false;
    int m_placementChecksLeft = 0;
    QTimer *m_placementCheck = nullptr;
    QStringList m_startWarnings;
    // Where the pointer holds the panel while it follows the pointer; null
    // when the desktop moves it.
    std::optional<QPoint> m_dragOffset;
    std::function<void(const QString &)> m_warningHandler;

    QWebEngineProfile *m_webProfile = nullptr; // shared by every pane
    ClipPlayer *m_clipPlayer = nullptr;
    QTimer *m_slideTimer = nullptr; // Timer1

    PictureLabel *m_title = nullptr; // lblForm
    QLabel *m_programIcon = nullptr; // Image3
    PictureLabel *m_closeButton = nullptr; // Go
    QList<PictureLabel *> m_tabImages; // imgTab(0..7)
    QList<PictureLabel *> m_tabCaptions; // lblTab(0..7)
    QList<QLabel *> m_tabPages; // picTab(0..7)
    QList<WebPane *> m_webPanes; // WebBrowser1..7
    FolderView *m_folderView = nullptr; // WebBrowser8
    QImage m_pageBackground;

    PictureLabel *m_applyButton = nullptr; // apply
    PictureLabel *m_cancelButton = nullptr; // cancel
    PictureLabel *m_okButton = nullptr; // ok
    PictureLabel *m_folderToggleCaption = nullptr; // Label1
    PictureLabel *m_rightCaption = nullptr; // Label5
    PictureLabel *m_closeCaption = nullptr; // Label6
    PictureLabel *m_slideInButton = nullptr; // Image1
    PictureLabel *m_parkButton = nullptr; // Image2
    QLabel *m_hoverFrame = nullptr; // Shape1

    QHash<QString, QLabel *> m_holders; // applya ... tabHigh, closeMea, closeMeb
    QList<PictureLabel *> m_skinLabels; // lblSkin(0..4)
};

} // namespace launcher
