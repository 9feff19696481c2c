/*
 * Fills in a RecorderBuild for each of the two builds. The first build sets every caption, colour
 * and control rectangle in form units. The second starts from a copy of the first and overrides
 * only what differs. Both add the same maker lines, each named after its own program.
 * shownClientHeight then works out, from a build's rectangles, the client height the window really
 * gets.
 */
#include "recorder/ui/RecorderBuild.h"

namespace recorder {

namespace {
// Every button made by button() has this one size; only its position differs.
constexpr int kButtonWidth = 1275;
constexpr int kButtonHeight = 375;
// The column of the right-hand buttons in both builds; the timer button has its own left edge.
constexpr int kButtonLeft = 6810;

QRect button(int left, int top)
{
    return QRect(left, top, kButtonWidth, kButtonHeight);
}

// The lines that name the maker; each build names itself.
QStringList makerLines(const QString &programName)
{
    // The lowercased program name plus a fixed domain, used by both the home-page line and the
    // mail line; AboutWindow turns both into links because of their colon captions.
    const QString site = programName.toLower() + QStringLiteral(".example.org");
    return {
        QStringLiteral("开发者：%1 开发组").arg(programName),
        QStringLiteral("版权所有：保留所有权利"),
        QStringLiteral("主页：https://%1/").arg(site),
        QStringLiteral("邮箱：support@%1").arg(site),
    };
}
} // namespace

RecorderBuild firstBuild()
{
    RecorderBuild b;
    b.programName = QStringLiteral("Vigilcam");
    b.caption = QStringLiteral("Vigilcam工具V2.0");
    b.background = QColor(0x40, 0x40, 0x40);
    b.clientWidth = 8265;
    b.clientHeight = 5430;
    b.recordCaption = QStringLiteral("录 像");
    b.stopCaption = QStringLiteral("停 止");
    b.closeCaption = QStringLiteral("关 闭");
    b.aboutCaption = QStringLiteral("关 于");
    b.preview = QRect(120, 180, 6405, 4785);
    b.photoButton = button(kButtonLeft, 240);
    b.thumbnail = QRect(6750, 720, 1365, 975);
    b.thumbFrame = QRect(6690, 660, 1515, 1095);
    b.photoFolderButton = button(kButtonLeft, 1920);
    b.recordButton = button(kButtonLeft, 2670);
    b.videoButton = button(kButtonLeft, 3210);
    b.aboutButton = button(kButtonLeft, 3990);
    b.closeButton = button(kButtonLeft, 4530);
    b.clockLabel = QRect(150, 5130, 945, 285);
    b.clockText = QRect(1020, 5070, 1815, 285);
    b.timerLabel = QRect(3960, 5760, 525, 255);
    b.timerText = QRect(4560, 5760, 1815, 285);
    b.timerButton = button(6600, 5760);
    b.lengthLabel = QRect(2130, 5760, 525, 255);
    b.lengthBox = QRect(2700, 5760, 1125, 285);
    b.status = QRect(3000, 5100, 3525, 285);
    b.about.caption = QStringLiteral("关于CamvigilV2.0");
    b.about.title = QStringLiteral("CamvigilV2.0使用说明书");
    b.about.lines = QStringList {
        QStringLiteral("开发时间：2014年7月"),
        QStringLiteral("软件用途：监控录像和拍照"),
        QStringLiteral("使用方法；安上摄像头，再安本软件就可用"),
    } + makerLines(b.programName);
    b.about.background = QColor(0x40, 0x40, 0x40);
    b.about.size = QSize(5235, 3240);
    b.about.ownedByMainWindow = true;
    return b;
}

RecorderBuild secondBuild()
{
    // Fields not set below keep the first build's values: clientWidth, preview, and the photo,
    // record and close buttons.
    RecorderBuild b = firstBuild();
    b.programName = QStringLiteral("Camvigil");
    b.caption = QStringLiteral("Camvigil2.0");
    b.background = QColor(0x33, 0x33, 0x33);
    b.clientHeight = 5385;
    b.recordCaption = QStringLiteral("录像");
    b.stopCaption = QStringLiteral("停止");
    b.closeCaption = QStringLiteral("关闭");
    b.aboutCaption = QStringLiteral("关于");
    b.aboutButton = button(kButtonLeft, 4020);
    b.videoButton = button(kButtonLeft, 3180);
    b.photoFolderButton = button(kButtonLeft, 1980);
    b.clockText = QRect(990, 5040, 1755, 285);
    b.timerText = QRect(3450, 5610, 1755, 285);
    b.timerButton = button(5280, 5520);
    b.lengthLabel = QRect(960, 5610, 525, 255);
    b.lengthBox = QRect(1530, 5610, 1125, 285);
    b.status = QRect(2900, 5070, 3625, 285);
    b.clockLabel = QRect(120, 5070, 945, 285);
    b.timerLabel = QRect(2760, 5610, 525, 255);
    b.thumbnail = QRect(6690, 780, 1458, 1065);
    b.thumbFrame = QRect(6660, 750, 1525, 1130);
    b.about.caption = QStringLiteral("Camvigil2.0使用说明");
    b.about.title = QStringLiteral("Camvigil2.0使用说明书");
    b.about.lines = QStringList {
        QStringLiteral("开发时间:2014年7月"),
        QStringLiteral("软件用途:视频监控录像和拍照"),
        QStringLiteral("用法:只要装上摄像头,立刻就用"),
    } + makerLines(b.programName);
    b.about.background = QColor(0x22, 0x88, 0xC6);
    b.about.size = QSize(5325, 3090);
    b.about.ownedByMainWindow = false;
    return b;
}

int shownClientHeight(const RecorderBuild &build)
{
    // QRect::bottom() is top + height - 1, hence the +1. First build: the clock box ends at 5355,
    // leaving 75 below it in 5430. The timer button ends lowest, at 6135, so the height becomes
    // 6210. Second build: the margin is 5385 - 5325 = 60, and the timer text and button end at
    // 5895, giving 5955.
    const int marginBelowClock = build.clientHeight - (build.clockText.bottom() + 1);
    const int timerRowBottom
        = qMax(qMax(build.timerLabel.bottom(), build.timerText.bottom()), build.timerButton.bottom()) + 1;
    // qMax keeps the layout's own height when the timer row already fits inside it.
    return qMax(build.clientHeight, timerRowBottom + marginBelowClock);
}

} // namespace recorder
