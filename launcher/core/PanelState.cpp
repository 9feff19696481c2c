/*
 * Holds the panel's widget-free state, which is the current tab and the folder-view flag, and
 * derives tab captions and tab looks from it.
 */
#include "launcher/core/PanelState.h"

#include "launcher/core/Colours.h"
#include "launcher/core/FormLayout.h"

namespace launcher {

QString PanelState::tabCaption(int index)
{
    static const char *const captions[kTabCount] {
        "电脑工具", "电脑维护", "资料查寻", "网上购物", "网站设计", "网络电视", "游戏娱乐", "网络通讯"};
    // Any index outside 0..7 gives an empty caption.
    return index >= 0 && index < kTabCount ? QString::fromUtf8(captions[index]) : QString();
}

bool PanelState::selectTab(int index)
{
    if (index < 0 || index >= kTabCount)
        return false;
    m_currentTab = index;
    return true;
}

TabLook PanelState::tabLook(int index) const
{
    TabLook look;
    look.selected = index == m_currentTab;
    // The selected tab's image stands at 270 units and the others at 210.
    look.imageLeftUnits = look.selected ? form::kTabLeftSelected : form::kTabLeftUnselected;
    look.captionBold = look.selected;
    look.captionColour = look.selected ? colours::kSelectedTab : colours::kCaption;
    return look;
}

QString PanelState::toggleFolderView()
{
    // The view starts shown, so the first toggle hides it and returns the other caption.
    m_folderViewShown = !m_folderViewShown;
    return folderToggleCaption();
}

QString PanelState::folderToggleCaption() const
{
    return m_folderViewShown ? QStringLiteral("Quorin工具") : QStringLiteral("系统工具");
}

} // namespace launcher
