#include "recorder/ui/RecorderBuild.h"

namespace recorder {

namespace {
constexpr int kButtonWidth = 1275;
constexpr int kButtonHeight = 375;
constexpr int kButtonLeft = 6810;

QRect button(int left, int top)
{
    return QRect(left, top, kButtonWidth, kButtonHeight);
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
    return b;
}

RecorderBuild secondBuild()
{
    RecorderBuild b = firstBuild();
    b.programName = QStringLiteral("Camvigil");
    b.caption = QStringLiteral("Camvigil2.0");
    b.background = QColor(0x33, 0x33, 0x33);
    b.clientHeight = 5385;
    b.recordCaption = QStringLiteral("录像");
    b.closeCaption = QStringLiteral("关闭");
    b.aboutCaption = QStringLiteral("关于");
    b.aboutButton = button(kButtonLeft, 4020);
    b.videoButton = button(kButtonLeft, 3180);
    b.photoFolderButton = button(kButtonLeft, 1980);
    b.clockText = QRect(990, 5040, 1755, 285);
    b.timerText = QRect(3450, 5610, 1755, 285);
    b.timerButton = button(5280, 5520);
    b.clockLabel = QRect(120, 5070, 945, 285);
    b.timerLabel = QRect(2760, 5610, 525, 255);
    b.thumbnail = QRect(6690, 780, 1458, 1065);
    b.thumbFrame = QRect(6660, 750, 1525, 1130);
    return b;
}

QRect toPixels(const QRect &u)
{
    return QRect(u.x() / 15, u.y() / 15, u.width() / 15, u.height() / 15);
}

} // namespace recorder
