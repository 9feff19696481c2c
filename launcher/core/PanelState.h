#pragma once

#include <QRgb>
#include <QString>

namespace launcher {

// How one tab looks after a tab change: its background image (tabHigh or
// tabLow), where that image stands, and how its caption is drawn.
struct TabLook {
    bool selected = false;
    int imageLeftUnits = 0;
    bool captionBold = false;
    QRgb captionColour = 0;
};

// The panel's state that does not depend on widgets: the selected tab and
// whether the first tab shows the folder view or the program icons.
class PanelState {
public:
    static constexpr int kTabCount = 8;

    static QString tabCaption(int index);

    int currentTab() const { return m_currentTab; }
    // Makes the tab current; an index outside 0..7 changes nothing.
    bool selectTab(int index);
    TabLook tabLook(int index) const;

    bool folderViewShown() const { return m_folderViewShown; }
    // Label1: shows the icons when the folder view was up and the other way
    // round; returns the caption Label1 takes.
    QString toggleFolderView();
    // The caption says what the next click brings.
    QString folderToggleCaption() const;

private:
    int m_currentTab = 0;
    bool m_folderViewShown = true;
};

} // namespace launcher
