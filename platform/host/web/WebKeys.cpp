// The page's keyboard kept with the game: Qt's browser platform hears keys only while one of its
// elements has the page's focus, takes it back on no press of its own, and drops it to the page
// as a window holding it hides; and the browser's menus would take the desktop's Alt keys.
#include "platform/host/web/WebKeys.h"

#include "platform/controls/Application.h"

#include <QInputMethod>
#include <QWidget>
#include <QWindow>
#include <emscripten.h>

// The window Qt hands the keys to: the menu open, else the active window, else the main window.
extern "C" EMSCRIPTEN_KEEPALIVE int vekso15_keyboard_window()
{
    QWindow* window = QGuiApplication::focusWindow();
    if (QWidget* menu = QApplication::activePopupWidget())
        window = menu->windowHandle();
    if ((!window || !window->isVisible()) && Application && Application->MainForm)
        window = Application->MainForm->windowHandle();
    return window && window->isVisible() ? int(window->winId()) : 0;
}

// Qt's text input takes the keys where a text field has the focus: what a key types reaches Qt
// through it alone.
extern "C" EMSCRIPTEN_KEEPALIVE void vekso15_show_text_input()
{
    QGuiApplication::inputMethod()->show();
}

extern "C" EMSCRIPTEN_KEEPALIVE int vekso15_menu_open()
{
    return QApplication::activePopupWidget() != nullptr;
}

// Qt listens for keys on each window's element and on its own text input in the page's body, and
// gives a window's canvas (its element Module.specialHTMLTargets names) the focus only as it
// opens. So:
// - a press on a window gives it the keyboard, unless the focus is in it or in Qt's text input:
//   its canvas at once, Qt's text input as the press ends where Qt has given a text field the
//   focus (as the press begins, Qt has not yet seen it);
// - the focus dropped to the page (a menu or a window closed, Qt moving it between its elements)
//   goes to the window Qt hands the keys to, unless the player pressed beside the game with no
//   menu open: on a desktop that press makes another window active, while a press that closes a
//   menu goes to the menu. A page that has lost the focus to the browser keeps it there, so that
//   the keyboard can leave the game;
// - Alt with a key, Alt alone and F10 open the browser's menus on Windows and Linux, where a
//   desktop has none: while the game has the keyboard they go to Qt alone. On a Mac, Option with
//   a key types a character and opens no menu.
EM_JS(void, ListenForKeys, (), {
    const deepest = () => {
        let at = document.activeElement;
        while (at && at.shadowRoot && at.shadowRoot.activeElement)
            at = at.shadowRoot.activeElement;
        return at;
    };
    const qtInput = element => !!element && "data-qinputcontext" in element;
    const windowOf = event => event.composedPath().find(e => e.classList && e.classList.contains("qt-window"));
    const ofGame = element => qtInput(element) || !!(element && element.closest && element.closest(".qt-window"));
    const give = canvas => {
        if (canvas && canvas.isConnected)
            canvas.focus({ preventScroll: true });
    };
    const toTextInput = () => Module._vekso15_show_text_input();
    let pressedBeside = false, textInputAfterPress = false;
    addEventListener("pointerdown", event => {
        const pressed = windowOf(event);
        if (!pressed) {
            pressedBeside = !Module._vekso15_menu_open();
            setTimeout(() => { pressedBeside = false; });
            return;
        }
        const focused = deepest();
        if (!pressed.contains(focused) && !qtInput(focused)) {
            give(pressed.querySelector("canvas.qt-window-content"));
            textInputAfterPress = true;
        }
    }, true);
    for (const type of ["pointerup", "pointercancel"]) {
        addEventListener(type, () => {
            if (textInputAfterPress)
                toTextInput();
            textInputAfterPress = false;
        }, true);
    }
    addEventListener("focusout", event => {
        if (event.relatedTarget || pressedBeside || !ofGame(event.composedPath()[0]))
            return;
        queueMicrotask(() => {
            const focused = document.activeElement;
            if (!document.hasFocus() || (focused && focused !== document.body))
                return;
            toTextInput();
            const id = Module._vekso15_keyboard_window();
            if (id && !qtInput(deepest()))
                give(Module.specialHTMLTargets["!qtwindow" + id]);
        });
    }, true);
    const mac = /Mac|iPhone|iPad/.test(navigator.platform);
    const browserMenuKey = event => event.key === "F10" || event.key === "Alt" ||
        (event.altKey && !event.ctrlKey && !event.metaKey && !mac);
    for (const type of ["keydown", "keyup"]) {
        addEventListener(type, event => {
            if (browserMenuKey(event) && ofGame(event.composedPath()[0]))
                event.preventDefault();
        }, true);
    }
});

void KeepKeysInGame()
{
    ListenForKeys();
}
