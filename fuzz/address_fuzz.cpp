// Arbitrary texts in the URL constructor's five boxes, directories and file names of both path
// styles, and values in the URL slots of the steps. What is promised and checked here:
// - joinAddress: protocol and domain, then ":" and the port, the file name (after "/" when
//   there is a domain) and "#" and the target, each only when not empty;
// - composeFilePath: the directory and the name joined by exactly one separator, none added
//   when the directory ends with one, the name as typed;
// - localFileReference: on Windows the composed path with every "\" made "/" and every ":"
//   made "|"; on POSIX the composed path without its leading "/", so that after "file:///" it
//   names the same absolute path; in both, "%", "#", "?" and '"' escaped as "%25", "%23", "%3F"
//   and "%22" and nothing else; with no file name, the address ends with "/";
// - StepUrls: steps 1, 2, 5, 6 and 7 each keep their own value.

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include <QString>

#include "dialogs/url_constructor.h"
#include "fuzz_text.h"
#include "state/file_paths.h"
#include "state/step_urls.h"

namespace {

using state::PathStyle;

// Characters that mean something in addresses and paths, and any other.
QString consumePart(FuzzedDataProvider& data) {
    return data.ConsumeBool() ? fuzz::consumeFrom(data, u"a:/\\#.| \u00e9%?\"", 12)
                              : fuzz::consumeUnits(data, 12);
}

// The reference with its four escapes undone, read from left to right; a "%" that starts none
// of them fails the check.
QString unescaped(const QString& reference) {
    static const std::array<std::pair<QStringView, QChar>, 4> Escapes = {{
        {u"%25", u'%'},
        {u"%23", u'#'},
        {u"%3F", u'?'},
        {u"%22", u'"'},
    }};
    QString text;
    for (qsizetype index = 0; index < reference.size(); ++index) {
        if (reference[index] != u'%') {
            text += reference[index];
            continue;
        }
        const QStringView here = QStringView(reference).mid(index, 3);
        const auto escape = std::find_if(Escapes.begin(), Escapes.end(),
                                         [&](const auto& entry) { return entry.first == here; });
        fuzz::check(escape != Escapes.end(), "every % in a reference starts one of its escapes");
        text += escape->second;
        index += 2;
    }
    return text;
}

void checkJoinAddress(const std::array<QString, 5>& parts) {
    const auto& [protocol, domain, port, fileName, target] = parts;
    const QString address =
        dialogs::url_constructor::joinAddress(protocol, domain, port, fileName, target);
    QString expected = protocol + domain;
    if (!port.isEmpty()) {
        expected += u':' + port;
    }
    if (!fileName.isEmpty()) {
        expected += (domain.isEmpty() ? QString() : QStringLiteral("/")) + fileName;
    }
    if (!target.isEmpty()) {
        expected += u'#' + target;
    }
    if (address != expected) {
        fuzz::fail("joinAddress joins the non-empty boxes", fuzz::unitsOf(address));
    }
}

void checkPaths(const QString& directory, const QString& name, PathStyle style) {
    const QChar separator = style == PathStyle::Windows ? u'\\' : u'/';
    const QString path = state::composeFilePath(directory, name, style);
    const QString head = directory.endsWith(separator) ? directory : directory + separator;
    if (path != head + name) {
        fuzz::fail("one separator between directory and name", fuzz::unitsOf(path));
    }

    const QString escaped = state::localFileReference(directory, name, style);
    for (const QChar c : {u'#', u'?', u'"'}) {
        fuzz::check(!escaped.contains(c), "a reference holds no #, ? or \"");
    }
    const QString reference = unescaped(escaped);
    if (style == PathStyle::Windows) {
        QString expected = path;
        expected.replace(u'\\', u'/').replace(u':', u'|');
        fuzz::check(reference == expected, "a Windows reference is the path with / and |");
    } else if (path.startsWith(u'/')) {
        fuzz::check(u'/' + reference == path, "a POSIX reference names the absolute path");
    } else {
        fuzz::check(reference == path, "a relative POSIX path stays as it is");
    }
    if (name.isEmpty()) {
        fuzz::check(QString(QStringLiteral("file:///") + reference).endsWith(u'/'),
                    "the address of a directory ends with /");
    }
}

void checkStepUrls(FuzzedDataProvider& data) {
    for (int step = -2; step <= 10; ++step) {
        const bool slot = step == 1 || step == 2 || step == 5 || step == 6 || step == 7;
        fuzz::check(state::StepUrls::hasSlot(step) == slot, "the steps with a URL slot");
    }
    state::StepUrls urls;
    std::array<QString, state::StepUrls::Steps.size()> written;
    for (int round = 0; round < 8 && data.remaining_bytes() > 0; ++round) {
        const auto index =
            data.ConsumeIntegralInRange<std::size_t>(0, state::StepUrls::Steps.size() - 1);
        written[index] = fuzz::consumeUnits(data, 8);
        urls[state::StepUrls::Steps[index]] = written[index];
    }
    const state::StepUrls& read = urls;
    for (std::size_t index = 0; index < written.size(); ++index) {
        const state::Value& value = read[state::StepUrls::Steps[index]];
        fuzz::check(value.toText() == written[index], "each step keeps its own address");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::array<QString, 5> parts;
    for (QString& part : parts) {
        part = consumePart(data);
    }
    checkJoinAddress(parts);
    for (const PathStyle style : {PathStyle::Windows, PathStyle::Posix}) {
        checkPaths(parts[0], parts[1], style);
        checkPaths(parts[2], QString(), style);
    }
    checkStepUrls(data);
    return 0;
}
