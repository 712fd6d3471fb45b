// The game's windows for screen readers: the program describes what assistive technology reads
// of them (windows, menus, texts, buttons, the board as a grid, the records as a table), and this
// keeps elements with those ARIA roles where each is drawn, over Qt's canvases, unseen and
// letting the pointer through; pressing one presses the control.
"use strict";

const VeksoReader = (function () {
    // The roles named by a label of their own: what they hold would read as part of their name,
    // or they hold nothing. The others hold their name as text.
    const LabelledRoles = new Set(["main", "dialog", "alertdialog", "menubar", "menu", "grid", "table", "group", "img", "textbox",
                                   "spinbutton", "combobox", "list", "menuitem", "menuitemcheckbox"]);
    const PressedRoles = new Set(["button", "menuitem", "menuitemcheckbox", "checkbox", "radio"]);

    let layer = null;
    let program = null;
    // Elements by the program's id for its control; those it makes up (rows, empty cells) by
    // their place in the tree.
    let elements = new Map();

    function makeLayer() {
        layer = document.createElement("div");
        layer.id = "reader";
        layer.style.cssText = "position: fixed; left: 0; top: 0; transform-origin: 0 0; opacity: 0; " +
            "pointer-events: none; overflow: visible; z-index: -1; white-space: pre-wrap; font: 11px sans-serif;";
        layer.addEventListener("click", event => {
            const element = event.target.closest("[data-control]");
            // While the program waits for the storage no input reaches it (page.js), nor this.
            const storage = program && program.veksoStorage;
            if (!element || !program || (storage && storage.busy > 0))
                return;
            event.preventDefault();
            program._vekso15_reader_press(Number(element.dataset.control));
        });
        document.body.append(layer);
    }

    function element(key, used) {
        let made = elements.get(key);
        if (!made) {
            made = document.createElement("div");
            made.id = "reader-" + key;
            made.style.position = "absolute";
        }
        used.set(key, made);
        return made;
    }

    function attribute(element, name, value) {
        if (value === undefined || value === null || value === "")
            element.removeAttribute(name);
        else if (element.getAttribute(name) !== String(value))
            element.setAttribute(name, String(value));
    }

    function place(element, rect, dx = 0, dy = 0) {
        const style = element.style;
        const [left, top, width, height] = [rect[0] + dx + "px", rect[1] + dy + "px", rect[2] + "px", rect[3] + "px"];
        if (style.left !== left) style.left = left;
        if (style.top !== top) style.top = top;
        if (style.width !== width) style.width = width;
        if (style.height !== height) style.height = height;
    }

    // The node's element, kept up to date, and those of what stands under it, in order; a menu
    // item's open menu stands beside it, in its parent (a menu item reads as its own text alone).
    function render(node, key, used, dx = 0, dy = 0) {
        const made = element(node.id ? String(node.id) : key, used);
        const role = node.role === "text" ? "" : node.role;
        attribute(made, "role", role);
        place(made, node.rect, dx, dy);
        const labelled = LabelledRoles.has(role);
        attribute(made, "aria-label", labelled ? node.name : "");
        attribute(made, "aria-description", node.description);
        attribute(made, "aria-keyshortcuts", node.keys);
        attribute(made, "aria-checked", node.checked);
        attribute(made, "aria-disabled", node.disabled);
        attribute(made, "aria-expanded", node.expanded);
        attribute(made, "aria-haspopup", node.expanded !== undefined ? "menu" : "");
        attribute(made, "data-control", PressedRoles.has(role) ? node.id : "");
        const text = role === "textbox" ? node.value || "" : labelled ? "" : node.name || "";
        const kids = node.kids || [];
        const beside = [];
        const inside = [];
        kids.forEach((kid, i) => {
            const kidKey = key + "." + i;
            if (role === "menuitem" || role === "menuitemcheckbox")
                beside.push(...[render(kid, kidKey, used, node.rect[0] + dx, node.rect[1] + dy)].flat());
            else
                inside.push(...[render(kid, kidKey, used)].flat());
        });
        if (beside.length)
            attribute(made, "aria-controls", beside.map(kid => kid.id).join(" "));
        else
            made.removeAttribute("aria-controls");
        // Text and elements are not mixed: a node with a text has no children here.
        if (inside.length === 0) {
            if (made.childElementCount > 0 || made.textContent !== text)
                made.textContent = text;
        } else {
            inside.forEach((kid, i) => {
                if (made.children[i] !== kid)
                    made.insertBefore(kid, made.children[i] || null);
            });
            while (made.children.length > inside.length)
                made.lastElementChild.remove();
        }
        return beside.length ? [made, ...beside] : made;
    }

    // What has the keys, said as it changes, as a desktop reader follows the focus: the window
    // made active, then the item of the open menu that is current (a menu takes the keys), else
    // the control focused.
    let spoken = null;
    let said = { window: "", control: "" };

    function focusOf(tree) {
        let window = null, item = null, control = null;
        const walk = node => {
            // The deepest: a submenu's item after its menu's, a table's cell after the table.
            if (node.focused && node.role.startsWith("menuitem"))
                item = node;
            else if (node.focused && node.role && node.role !== "text")
                control = node;
            (node.kids || []).forEach(walk);
        };
        for (const top of tree.kids || []) {
            if (top.active)
                window = top;
            walk(top);
        }
        const focused = item || control;
        const words = focused ? [focused.name, focused.role === "textbox" ? focused.value : "", focused.keys] : [];
        return { window: window ? window.name || "" : "", control: words.filter(Boolean).join(" ") };
    }

    function sayFocus(tree) {
        if (!spoken) {
            spoken = document.createElement("div");
            spoken.id = "reader-spoken";
            spoken.setAttribute("aria-live", "polite");
            spoken.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; opacity: 0; pointer-events: none;";
            document.body.append(spoken);
        }
        const now = focusOf(tree);
        const words = [now.window !== said.window ? now.window : "",
                       now.control !== said.control || now.window !== said.window ? now.control : ""].filter(Boolean);
        said = now;
        if (words.length)
            spoken.textContent = words.join(", ");
    }

    // A change the program will describe soon: a reader may wait for it (aria-busy).
    function stale() {
        if (layer)
            layer.setAttribute("aria-busy", "true");
    }

    // The program's description of its shown windows, the page's screen at its root.
    function show(tree, module) {
        program = module;
        if (!layer)
            makeLayer();
        const screen = document.getElementById("screen");
        const box = screen ? screen.getBoundingClientRect() : { left: 0, top: 0, width: tree.rect[2] };
        const scale = tree.rect[2] > 0 ? box.width / tree.rect[2] : 1;
        layer.style.left = box.left + "px";
        layer.style.top = box.top + "px";
        layer.style.width = tree.rect[2] + "px";
        layer.style.height = tree.rect[3] + "px";
        layer.style.transform = scale === 1 ? "" : `scale(${scale})`;

        const used = new Map();
        const windows = (tree.kids || []).flatMap((node, i) => [render(node, "w" + i, used)].flat());
        windows.forEach((made, i) => {
            if (layer.children[i] !== made)
                layer.insertBefore(made, layer.children[i] || null);
        });
        while (layer.children.length > windows.length)
            layer.lastElementChild.remove();
        elements = used;
        layer.removeAttribute("aria-busy");
        sayFocus(tree);
    }

    // Qt's own screen-reader elements wait behind an English button and leave out the menus'
    // items and the tables: the button is never offered, these elements read the game instead.
    function hideQtSwitch(screen) {
        const root = screen.firstElementChild && screen.firstElementChild.shadowRoot;
        if (!root)
            return;
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(".hidden-visually-read-by-screen-reader { display: none; }");
        root.adoptedStyleSheets = [...root.adoptedStyleSheets, sheet];
    }

    return { show, stale, hideQtSwitch };
})();
