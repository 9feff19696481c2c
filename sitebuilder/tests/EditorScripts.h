#pragma once

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWidget>

#include <gtest/gtest.h>

#include "sitebuilder/ui/PageEditor.h"
#include "testing/WaitFor.h"

namespace sitebuilder::testsupport {

// Runs a script in the editor's own world and returns its answer.
inline QVariant runInEditor(PageEditor *editor, const QString &script)
{
    bool done = false;
    QVariant answer;
    editor->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &result) {
        answer = result;
        done = true;
    });
    EXPECT_TRUE(testing_support::waitFor([&] { return done; }));
    return answer;
}

// Waits until the editor shows its document and its script reports.
inline bool waitUntilEditable(PageEditor *editor)
{
    return testing_support::waitFor([&] { return editor->isReady() && !editor->commandStates().isEmpty(); });
}

// Clicks into the editor as a user would and waits until its document has
// the caret; returns the widget that takes the keys.
inline QWidget *clickIntoEditor(PageEditor *editor)
{
    editor->setFocus();
    QWidget *input = editor->focusProxy() ? editor->focusProxy() : editor;
    const bool caret = testing_support::waitFor([&] {
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(20, 10));
        return runInEditor(
            editor, QStringLiteral("document.hasFocus() && window.getSelection().rangeCount > 0"))
            .toBool();
    });
    EXPECT_TRUE(caret);
    return input;
}

} // namespace sitebuilder::testsupport
