#include "forms/form.h"

#include <algorithm>

#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#include "forms/control.h"
#include "forms/form_builder.h"
#include "forms/form_window.h"
#include "forms/picture_file.h"
#include "forms/ref.h"
#include "forms/runtime.h"

namespace forms {
namespace {

// The first control in tab order that can take the focus, as a window opens.
void focusFirstControl(QWidget& window) {
    if (window.focusWidget() != nullptr) {
        return;
    }
    for (QWidget* w = window.nextInFocusChain(); w != nullptr && w != &window;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

Form::Form(Runtime& runtime, FormDef definition)
    : runtime_(&runtime)
    , definition_(std::move(definition))
    , caption_(definition_.caption) {
    runtime_->addForm(this);
}

Form::~Form() {
    runtime_->removeForm(this);
    delete window_.data();
    for (const QPointer<FormWindow>& retired : retired_) {
        delete retired.data();
    }
}

bool Form::isLoaded() const {
    return pending_ || !window_.isNull();
}

bool Form::isVisible() const {
    return window_ && window_->isVisible();
}

bool Form::isActive() const {
    return runtime_->activeForm() == this;
}

QWidget* Form::window() const {
    buildIfPending();
    return window_.data();
}

Control* Form::control(const QString& name) const {
    buildIfPending();
    return controls_.value(name, nullptr);
}

const QHash<QString, Control*>& Form::controls() const {
    buildIfPending();
    return controls_;
}

bool Form::acceptsEvents() const {
    return isLoaded() && !building_ && !runtime_->hasEnded();
}

void Form::registerRef(RefBase* ref) {
    refs_.push_back(ref);
}

void Form::loadForAccess() {
    if (!runtime_->hasEnded()) {
        load();
        buildIfPending();
    }
}

void Form::load() {
    if (isLoaded() || building_ || runtime_->hasEnded()) {
        return;
    }
    requirePictures(definition_);
    caption_ = definition_.caption;
    busy_ = false;
    pending_ = true;
    if (acceptsEvents()) {
        Form_Load();
    }
    Q_EMIT loaded();
}

// The widgets are a cache of the loaded window's state: building them changes nothing that
// code can see, so it may happen behind const.
void Form::buildIfPending() const {
    if (!pending_ || runtime_->hasEnded()) {
        return;
    }
    auto* self = const_cast<Form*>(this);
    self->pending_ = false;
    self->build();
    self->connectEvents();
}

void Form::build() {
    building_ = true;
    auto* window = new FormWindow(*this);
    controls_ = FormBuilder::build(*this, definition_, *window);
    window_ = window;
    for (RefBase* ref : refs_) {
        Control* control = controls_.value(ref->name(), nullptr);
        if (control == nullptr || !ref->bind(control)) {
            qFatal("%s: the definition has no control %s of class %s", qPrintable(name()),
                   qPrintable(ref->name()), ref->className());
        }
    }
    // What code set on the window before its widgets existed.
    window->setWindowTitle(caption_);
    if (busy_) {
        window->setCursor(Qt::WaitCursor);
    }
    building_ = false;
}

void Form::show() {
    if (runtime_->hasEnded()) {
        return;
    }
    load();
    buildIfPending();
    if (!window_) {
        return;
    }
    if (!window_->isVisible()) {
        makeVisible();
    }
    runtime_->windowShown(this);
}

void Form::showModal(std::function<void()> continuation) {
    if (runtime_->hasEnded()) {
        return;
    }
    load();
    buildIfPending();
    if (!window_) {
        return;
    }
    // Qt changes a window's modality and owner only while it is hidden.
    if (window_->isVisible()) {
        window_->hide();
    }
    window_->setOwner(openerOnScreen());
    window_->setWindowModality(Qt::ApplicationModal);
    makeVisible();
    runtime_->openLevel(this, std::move(continuation));
}

// The window that opens a modal window is the active one; when it stays on screen, the modal
// window is its dialog. A step that takes the place of the window that opened it has none.
QWidget* Form::openerOnScreen() const {
    const Form* opener = runtime_->activeForm();
    return opener != nullptr && opener != this && opener->isVisible() ? opener->window_.data()
                                                                      : nullptr;
}

void Form::makeVisible() {
    window_->show();
    focusFirstControl(*window_);
}

void Form::hide() {
    if (!window_ || !window_->isVisible()) {
        return;
    }
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    runtime_->windowWentAway(this);
}

void Form::unload() {
    if (!isLoaded() || unloading_) {
        return;
    }
    unloading_ = true;
    bool cancel = false;
    if (acceptsEvents()) {
        Form_Unload(cancel);
    }
    if (!isLoaded() || runtime_->hasEnded() || cancel) {
        unloading_ = false;
        return;
    }
    teardown();
    unloading_ = false;
    Q_EMIT unloaded();
    runtime_->windowWentAway(this);
}

void Form::teardown() {
    pending_ = false;
    FormWindow* window = window_.data();
    window_ = nullptr;
    for (RefBase* ref : refs_) {
        ref->bind(nullptr);
    }
    controls_.clear();
    if (window == nullptr) {
        return; // loaded, never built
    }
    // A handler of this very window may still be running: hide now, delete later.
    window->detach();
    window->hide();
    window->deleteLater();
    std::erase_if(retired_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
    retired_.emplace_back(window);
}

void Form::closeForEnd() {
    if (isLoaded()) {
        teardown();
    }
    unloading_ = false;
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (window_) {
        window_->setWindowTitle(caption);
    }
}

void Form::setBusyPointer(bool busy) {
    busy_ = busy;
    if (!window_) {
        return;
    }
    if (busy) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void Form::raiseActivate() {
    if (!window_) {
        return;
    }
    // A window that becomes active is on screen: one the user minimised comes back first.
    if (window_->isMinimized()) {
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    }
    // The offscreen platform keeps no stacking order and says so on every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
    }
    window_->activateWindow();
    runtime_->showFocusMarksAfterKey(*window_);
    if (acceptsEvents()) {
        Form_Activate();
    }
}

void Form::closeBoxPressed() {
    if (acceptsEvents() && runtime_->acceptsInput(window_)) {
        unload();
    }
}

void Form::surfaceClicked() {
    if (acceptsEvents()) {
        Form_Click();
    }
}

} // namespace forms
