#pragma once

#include "skin/ui/SkinEngine.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace skin {

// A form for one test: whatever the test skinned goes with it, and the
// engine is left with nothing attached.
class SkinFormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        form.reset();
        EXPECT_EQ(SkinEngine::instance().attachedCount(), 0);
    }

    static QImage shot(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
};

} // namespace skin
