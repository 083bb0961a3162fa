/*
 * Gives dialogs and radio groups the classic library's behaviour: a modal result, a client size
 * that stays fixed unless the window is maximised, centring, and show, activate and deactivate
 * hooks. When a TForm turns visible, setVisible makes it transient for an owner. showEvent then
 * centres it and calls FormShow, event calls FormActivate at ShowToParent, and hideEvent settles
 * the result, calls FormDeactivate and reactivates the owner. TRadioGroup lays its items out
 * column by column and reports only the learner's clicks.
 */
#include "Form.h"

#include "Help.h"
#include "Pause.h"
#include "X11.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

QPointer<QWidget> mainForm;

// A radio item answers clicks on its whole cell, as the library's items do.
class TRadioItem : public QRadioButton {
public:
    TRadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    // The whole item rectangle counts, so a click to the right of the text still checks the item.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

void SetMainForm(QWidget* form)
{
    mainForm = form;
}

QWidget* MainForm()
{
    return mainForm;
}

QWidget* DialogOwner(const QWidget* dialog)
{
    // An open modal window wins over the main form. Either one is skipped when it is the dialog
    // itself or hidden, and nullptr means there is no owner.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != dialog && modal->isVisible())
        return modal;
    QWidget* main = MainForm();
    if (main && main != dialog && main->isVisible())
        return main;
    return nullptr;
}

void BelongTo(QWidget* dialog, QWidget* owner)
{
    if (owner)
        owner = owner->window();
    // Widgets with a parent already have a transient parent, so only parentless windows get one
    // here, and a null owner clears it. winId forces the native window into being, so windowHandle
    // is not null.
    if (dialog->isWindow() && !dialog->parentWidget() && owner != dialog) {
        dialog->winId();
        if (QWindow* fenster = dialog->windowHandle())
            fenster->setTransientParent(owner ? owner->windowHandle() : nullptr);
    }
    if (owner)
        WarteBisSichtbar(owner);
}

QMargins FrameMargins(QWidget* window)
{
    const QRect f = window->frameGeometry(), g = window->geometry();
    const QMargins shown(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    QMargins asked;
    // Margins that are all zero mean the toolkit does not know the frame yet, so X11FrameExtents
    // is asked, and its answer is used only when it returns true.
    if (shown.isNull() && X11FrameExtents(window->winId(), asked))
        return asked;
    return shown;
}

QRect FrameRect(QWidget* window)
{
    // The toolkit's copy of the window's place can be one from before the window manager
    // last maximised it: the window system's own word comes first.
    QRect r;
    if (window->isVisible() && X11FrameRect(window->winId(), r))
        return r;
    return window->geometry().marginsAdded(FrameMargins(window));
}

TForm::TForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    // Setting mrNone only records it; any other value closes the dialog through done.
    if (result != mrNone)
        done(result);
}

void TForm::SetClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    if (!(windowState() & Qt::WindowMaximized))
        setFixedSize(width, height);
}

QPushButton* TForm::CreateButton(TButtonKind kind, const QString& name, int x, int y, int width, int height,
                                 const QString& caption)
{
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setGeometry(x, y, width, height);
    QString text;
    QStyle::StandardPixmap glyph = QStyle::SP_DialogOkButton;
    switch (kind) {
    case TButtonKind::Ok:
        text = QStringLiteral("OK");
        glyph = QStyle::SP_DialogOkButton;
        b->setDefault(true);
        break;
    case TButtonKind::Cancel:
    case TButtonKind::Abort:
        text = QStringLiteral("Abbrechen");
        glyph = QStyle::SP_DialogCancelButton;
        break;
    case TButtonKind::Help:
        text = QStringLiteral("&Hilfe");
        glyph = QStyle::SP_DialogHelpButton;
        connect(b, &QPushButton::clicked, this, &TForm::ShowHelp);
        break;
    }
    b->setText(caption.isEmpty() ? text : caption);
    b->setIcon(style()->standardIcon(glyph));
    return b;
}

void TForm::SetButtonResult(QAbstractButton* button, int result)
{
    connect(button, &QAbstractButton::clicked, this, [this, result] { SetModalResult(result); });
}

void TForm::ShowHelp()
{
    if (HelpContext != 0)
        ApplicationHelp(HelpContext);
}

void TForm::done(int result)
{
    // Closing without a result counts as a cancel, so the dialog never ends with mrNone.
    modalResult_ = result == mrNone ? mrCancel : result;
    QDialog::done(modalResult_);
}

void TForm::reject()
{
    done(mrCancel);
}

void TForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. showing_ makes FormShow run only once per showing and resets the result for that
    // showing.
    if (!event->spontaneous() && !showing_) {
        showing_ = true;
        modalResult_ = mrNone;
        if (CenterOnMainForm && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            // On the main form while it is shown, else (an exercise window hides it) on the
            // screen. The inside is placed, so the frame, known only after the first
            // showing, cannot shift a later one.
            QWidget* main = MainForm();
            QPoint centre;
            if (main && main != this && main->isVisible())
                centre = main->geometry().center();
            else if (QScreen* s = screen())
                centre = s->availableGeometry().center();
            // geometry places the inside, not the frame. With the main form centred at (500, 400)
            // and a 300 x 200 dialog, the inside goes to (350, 300).
            setGeometry(QRect(QPoint(centre.x() - width() / 2, centre.y() - height() / 2), size()));
        }
        FormShow();
        activatePending_ = true;
    }
    // An empty title stays empty; the toolkit would show the program's name there.
    if (windowTitle().isEmpty())
        X11ClearTitle(winId());
    QDialog::showEvent(event);
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The owner is found and made transient parent before QDialog::setVisible maps the window,
        // and only when the window turns from hidden to visible.
        owner_ = DialogOwner(this);
        BelongTo(this, owner_);
    }
    QDialog::setVisible(visible);
}

bool TForm::event(QEvent* event)
{
    // Sent once the window system has been asked to show the window, before the dialog
    // gives the focus to its first control.
    if (event->type() == QEvent::ShowToParent && activatePending_) {
        activatePending_ = false;
        if (showing_)
            FormActivate();
    }
    return QDialog::event(event);
}

void TForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && showing_) {
        showing_ = false;
        // A dialog closed by hide() instead of done does not keep mrNone; its result becomes
        // mrCancel, both here and in QDialog's result.
        if (modalResult_ == mrNone) {
            modalResult_ = mrCancel;
            setResult(mrCancel);
        }
        FormDeactivate();
        // The window it blocked takes the keys again.
        if (owner_ && owner_->isVisible())
            owner_->activateWindow();
    }
}

void FixedSizeUnlessMaximized(QWidget* window, QSize size)
{
    if (window->windowState() & Qt::WindowMaximized) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (size.isValid()) {
        window->setFixedSize(size);
    }
}

void ReleaseOnTrigger(QMenuBar* bar)
{
    // The bar connects to each action when the action is added, before the program's own
    // handlers, so it is drawn normally before a dialog opens. A leave event ends a
    // mouse or Alt-key highlight of an item without a submenu.
    QObject::connect(bar, &QMenuBar::triggered, bar, [bar](QAction* action) {
        // The contains test keeps the reset to the bar's own items; actions inside its dropdown
        // menus pass untouched.
        if (action && !action->menu() && bar->actions().contains(action)) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(bar, &leave);
        }
    });
}

void TForm::SetClientWidget(QWidget* client, QWidget* menu)
{
    client_ = client;
    menu_ = menu;
}

// Maximised means filling the screen's work area: the fixed size gives way while it lasts.
void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && clientSize_.isValid())
        FixedSizeUnlessMaximized(this, clientSize_);
    QDialog::changeEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The menu spans the width at its own height, and the client fills the rest below its own top.
    // A client at y 21 in a 400 x 300 form becomes 400 x 279.
    if (menu_)
        menu_->resize(width(), menu_->height());
    if (client_)
        client_->setGeometry(0, client_->y(), width(), height() - client_->y());
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With the focus on a push button, Enter goes to QDialog's own handling; anywhere else it
    // moves the focus to the next control.
    if (enter && EnterToNextControl && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns < 1 ? 1 : columns)
{
    setObjectName(name);
    group_->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new TRadioItem(items[i], this);
        b->setObjectName(name + QStringLiteral("_%1").arg(i));
        // Ids equal the item indexes, so ItemIndex is QButtonGroup::checkedId, which is -1 while
        // no item is checked.
        group_->addButton(b, i);
        buttons_.append(b);
    }
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // idToggled also fires for the item that loses the check. Only the item gaining it counts,
        // and none counts while SetItemIndex runs, so only the learner's clicks call OnClick.
        if (checked && !updating_ && OnClick)
            OnClick();
    });
    arrange();
}

int TRadioGroup::Count() const
{
    return int(buttons_.size());
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    updating_ = true;
    if (index >= 0 && index < Count()) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* b = group_->checkedButton()) {
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
    updating_ = false;
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrange();
}

// The items fill the box column by column below the caption, as the library lays them out.
void TRadioGroup::arrange()
{
    const int count = Count();
    if (count == 0)
        return;
    // Take 5 items in 2 columns, a 170 x 70 box and font height 13: perColumn is 3, buttonWidth
    // 80, free 52, buttonHeight 17 and top 14, so item 4 sits at (88, 31).
    const int perColumn = (count + columns_ - 1) / columns_;
    const int fontHeight = fontMetrics().height();
    const int buttonWidth = (width() - 10) / columns_;
    const int free = height() - fontHeight - 5;
    const int buttonHeight = free / perColumn;
    const int top = fontHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + top,
                                 buttonWidth, buttonHeight);
}

// Turns a key press into one character that the handler may change: Backspace as 8, Enter as 13,
// and other keys as the first character of their text. Tab, Escape, Delete and Alt combinations
// return false at once.
bool EditKeyPress(QLineEdit* edit, QKeyEvent* event, const std::function<void(QChar& Key)>& handler)
{
    QChar key;
    switch (event->key()) {
    case Qt::Key_Backspace:
        key = QChar(8);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = QChar(13);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        if (event->text().isEmpty() || (event->modifiers() & Qt::AltModifier))
            return false;
        key = event->text().at(0);
    }
    const QChar getippt = key;
    handler(key);
    // An unchanged key returns false, leaving the key to the edit's normal handling. A changed key
    // is consumed: a null character drops it, and any other character is inserted in its place.
    if (key == getippt)
        return false;
    if (!key.isNull())
        edit->insert(QString(key));
    return true;
}
