#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QUrl>
#include <QWidget>

#include "forms/fonts.h"
#include "forms/program_launcher.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

TEST(ServicesTest, ProgramLaunchGoesThroughTheReplaceableService) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    const QString commandLine =
        QStringLiteral("C:\\Program Files\\Browser\\browser.exe http://example.org/get?p=1");
    EXPECT_TRUE(runtime.launcher().launch(commandLine));
    EXPECT_EQ(probe.launches(), QStringList{commandLine});
}

TEST(ServicesTest, OpeningAnAddressGoesThroughTheReplaceableService) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    const QUrl address(QStringLiteral("http://www.example.org/get?p=1"));
    EXPECT_TRUE(runtime.launcher().openUrl(address));
    EXPECT_EQ(probe.openedUrls(), QList<QUrl>{address});
    EXPECT_TRUE(probe.launches().isEmpty());
}

TEST(ServicesTest, FontsOfTheDefinitionsMapOntoInstalledFamilies) {
    forms::installFontSubstitutions();
    struct Case {
        forms::Font font;
        QString family;
    };
    const std::vector<Case> cases = {
        {forms::msSansSerif(8), QStringLiteral("Liberation Sans")},
        {forms::msSansSerif(12, true), QStringLiteral("Liberation Sans")},
        {forms::timesNewRoman(9.75), QStringLiteral("Liberation Serif")},
        {forms::Font{QStringLiteral("AntiquaLightSSK"), 10}, QStringLiteral("Liberation Serif")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family.toStdString());
        const QFontInfo info(forms::toQFont(c.font));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_NEAR(info.pointSizeF(), c.font.points, 0.5); // whole pixels
        EXPECT_EQ(info.bold(), c.font.bold);
    }
}

TEST(ServicesTest, BusyPointerCoversTheWindow) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    LoggingForm window(runtime, LoggingForm::definition(QStringLiteral("A")), log);
    window.show();
    window.setBusyPointer(true);
    EXPECT_EQ(window.window()->cursor().shape(), Qt::WaitCursor);
    window.setBusyPointer(false);
    EXPECT_EQ(window.window()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
