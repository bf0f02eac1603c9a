#include "dialog_fixture.h"

#include <QTest>

#include "forms/file_list_box.h"
#include "support/mouse_gestures.h"

namespace dialogs {
namespace {

forms::FormDef stepDefinition() {
    return {
        .name = "Step",
        .caption = "Step",
        .left = 600,
        .top = 600,
        .width = 6000,
        .height = 4500,
        .controls = {{0,
                      "Text1",
                      forms::ControlClass::TextBox,
                      "",
                      120,
                      120,
                      5000,
                      3000,
                      "",
                      {.multiLine = true, .scrollBars = forms::ScrollBars::Vertical}}},
    };
}

} // namespace

StepStandIn::StepStandIn(forms::Runtime& runtime, state::WizardState& wizard)
    : forms::Form(runtime, stepDefinition())
    , wizard_(&wizard) {}

void StepStandIn::connectEvents() {
    connect(Text1, &forms::TextBox::Change, this, &StepStandIn::Text1_Change);
}

void StepStandIn::Form_Activate() {
    ++activations;
}

void StepStandIn::Text1_Change() {
    wizard_->ContentText = Text1->text();
}

void DialogFixture::SetUp() {
    ASSERT_TRUE(disk.isValid());
    step.show();
}

QString DialogFixture::diskPath(const QString& name) const {
    return name.isEmpty() ? QDir::cleanPath(disk.path()) : QDir(disk.path()).filePath(name);
}

QPoint DialogFixture::fileRow(const forms::FileListBox& files, const QString& name) {
    const auto* view = static_cast<const QListWidget*>(files.widget());
    const QList<QListWidgetItem*> items = view->findItems(name, Qt::MatchExactly);
    if (items.isEmpty()) {
        ADD_FAILURE() << "the file list does not show " << qPrintable(name);
        return {};
    }
    return view->visualItemRect(items.front()).center();
}

bool DialogFixture::clickFile(const forms::Form& window, const QString& name) {
    auto* files = support::findControl<forms::FileListBox>(window, QStringLiteral("File1"));
    if (files == nullptr || !support::checkReachable(window, QStringLiteral("File1"))) {
        return false;
    }
    const QPoint row = fileRow(*files, name);
    QTest::mouseClick(static_cast<QListWidget*>(files->widget())->viewport(), Qt::LeftButton,
                      Qt::NoModifier, row);
    return !row.isNull();
}

bool DialogFixture::doubleClickFile(const forms::Form& window, const QString& name) {
    auto* files = support::findControl<forms::FileListBox>(window, QStringLiteral("File1"));
    if (files == nullptr || !support::checkReachable(window, QStringLiteral("File1"))) {
        return false;
    }
    const QPoint row = fileRow(*files, name);
    support::doubleClickAt(static_cast<QListWidget*>(files->widget())->viewport(), row);
    return !row.isNull();
}

} // namespace dialogs
