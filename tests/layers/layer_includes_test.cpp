#include <map>
#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The build gives every layer an include root of its own, so most wrong includes fail to
// compile; this test also catches what an include root cannot: a relative path into another
// folder, and a Qt module that a layer must not use (the record is Qt Core alone).
namespace {

struct LayerRule {
    std::set<QString> layers;    // the project's folders whose headers it may include
    std::set<QString> qtModules; // the Qt modules whose headers it may include
};

const std::set<QString> AllQt{"QtCore", "QtGui", "QtWidgets"};

const std::map<QString, LayerRule>& layerRules() {
    static const std::map<QString, LayerRule> rules{
        {"forms", {{"forms"}, AllQt}},
        {"state", {{"state"}, {"QtCore"}}},
        {"save", {{"forms", "state", "resources", "save"}, AllQt}},
        {"wizard", {{"forms", "state", "resources", "wizard"}, AllQt}},
        {"dialogs", {{"forms", "state", "resources", "save", "dialogs"}, AllQt}},
        {"tour", {{"forms", "resources", "tour"}, AllQt}},
        {"app",
         {{"forms", "state", "resources", "save", "wizard", "dialogs", "tour", "app"}, AllQt}},
    };
    return rules;
}

// The Qt module that a header such as <QPushButton> or <QtWidgets/QPushButton> belongs to.
QString qtModuleOf(const QString& header) {
    if (header.startsWith(QLatin1String("Qt")) && header.contains(QLatin1Char('/'))) {
        return header.section(QLatin1Char('/'), 0, 0);
    }
    const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    for (const QString& module : AllQt) {
        if (QFile::exists(headers.filePath(module + QLatin1Char('/') + header))) {
            return module;
        }
    }
    return QStringLiteral("another Qt module");
}

// Qt's headers: the class headers (<QPushButton>, <QtWidgets/QPushButton>), the lower-case ones
// (<qglobal.h>) and the platform and private ones (<qpa/...>, <private/...>), which no module
// list holds, so no layer may use them.
bool isQtHeader(const QString& header) {
    return header.startsWith(QLatin1Char('Q')) || header.startsWith(QLatin1String("qpa/")) ||
           header.startsWith(QLatin1String("private/")) ||
           (header.startsWith(QLatin1Char('q')) && header.endsWith(QLatin1String(".h")));
}

// Every include of one source file that breaks its layer's rule, as "file: include".
QStringList wrongIncludes(const QString& path, const LayerRule& rule) {
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {path + QStringLiteral(": cannot be read")};
    }
    QStringList wrong;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QRegularExpressionMatch match = include.match(lines.readLine());
        if (!match.hasMatch()) {
            continue;
        }
        const QString header = match.captured(2);
        const bool quoted = match.captured(1) == QLatin1String("\"");
        const bool allowed = quoted
                                 ? !header.contains(QLatin1String("..")) &&
                                       rule.layers.count(header.section(QLatin1Char('/'), 0, 0)) > 0
                             : isQtHeader(header) ? rule.qtModules.count(qtModuleOf(header)) > 0
                                                  : true; // the standard library
        if (!allowed) {
            wrong << path + QStringLiteral(": ") + header;
        }
    }
    return wrong;
}

QStringList wrongIncludesUnder(const QString& sourceRoot) {
    QStringList wrong;
    for (const auto& [layer, rule] : layerRules()) {
        QDirIterator files(sourceRoot + QLatin1Char('/') + layer, {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            wrong << wrongIncludes(files.next(), rule);
        }
    }
    return wrong;
}

TEST(LayerIncludesTest, EveryLayerIncludesOnlyTheLayersBelowItAndItsOwnQtModules) {
    const QStringList wrong = wrongIncludesUnder(QStringLiteral(SOURCE_ROOT));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerIncludesTest, EveryFolderOfTheSourceTreeHasARule) {
    const QStringList folders =
        QDir(QStringLiteral(SOURCE_ROOT)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        EXPECT_EQ(layerRules().count(folder), 1U) << folder.toStdString();
    }
}

} // namespace
