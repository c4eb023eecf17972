// The core's module and its C interface: loading it (fetched beside the page, or from the copy
// embedded in tolmira-module.js where the page was opened from a folder, since a browser fetches
// nothing from file://), and moving texts in and out of its memory.
'use strict';
(function (Tolmira) {
  async function Instantiate(bytes) {
    let memory = null;
    const module = await WebAssembly.compile(bytes);
    const instance = await WebAssembly.instantiate(
      module, Tolmira.wasiImports(WebAssembly.Module.imports(module), () => memory));
    memory = instance.exports.memory;
    instance.exports._initialize();
    return instance.exports;
  }

  // The copy in tolmira-module.js is gzip'd; the browser inflates it, with no request made.
  async function Inflate(packed) {
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function EmbeddedBytes() {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'tolmira-module.js';
      script.onload = () => {
        const text = atob(globalThis.tolmiraModuleGzip);
        delete globalThis.tolmiraModuleGzip;
        const packed = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) packed[i] = text.charCodeAt(i);
        Inflate(packed).then(resolve, reject);
      };
      script.onerror = () => reject(new Error('tolmira-module.js did not load'));
      document.head.append(script);
    });
  }

  class Core {
    constructor(exports) {
      this.x = exports;
    }

    // A box's text handed to the module; false where its memory cannot hold it (the core then
    // says 内存不足。 when it reads the box).
    SetBox(box, text) {
      const room = this.x.tolmira_input(text.length);
      if (room === 0 && text.length !== 0) {
        this.x.tolmira_set_box_unheld(box);
        return false;
      }
      this.PutUnits(room, text);
      return this.x.tolmira_set_box(box, text.length) === 1;
    }

    // The UTF-16 units of a text, lone surrogates as they are, into the module's memory at `at`.
    PutUnits(at, text) {
      // A grown memory detaches the old buffer, whose view then has no length: cheaper to ask
      // than the memory's buffer, on every box handed over.
      if (!this.units || this.units.length === 0) this.units = new Uint16Array(this.x.memory.buffer);
      const first = at >>> 1;
      for (let i = 0; i < text.length; i++) this.units[first + i] = text.charCodeAt(i);
    }

    BoxText(box) { return this.Utf16(this.x.tolmira_box_text(box)); }
    Written(box) { return this.x.tolmira_written(box) === 1; }
    MessageId() { return this.x.tolmira_message_id(); }
    MessageText() { return this.Utf16(this.x.tolmira_message_text()); }
    SelectedBox() { return this.x.tolmira_selected_box(); }
    Open() { this.x.tolmira_open(); }
    Command(id) { return this.x.tolmira_command(id) === 1; }
    Accept() { return this.x.tolmira_accept() === 1; }
    HelpPage(context) { return this.Utf8(this.x.tolmira_help_page(context)); }

    // The layout module's (web/module/layout_exports.cpp), for the build: a dialog template, and
    // the resource numbers by their names in res/resource.h.
    Template(id) { return this.JsonOrNull(this.x.tolmira_template(id)); }
    Resources() { return JSON.parse(this.Utf8(this.x.tolmira_resources())); }
    MessageHelpPage() { return this.Utf8(this.x.tolmira_message_help_page()); }

    // The list of windows: [{key, template, menu, page, caption}, ...].
    Windows() { return JSON.parse(this.Utf8(this.x.tolmira_windows())); }

    // Window `template` opened over the calculator, as the core's view of it; null where it has
    // none, or (the table) the crystal box's text was rejected (its message waits, as after a
    // command). Then the view after input `which` became `text`.
    WindowOpen(template) { return this.JsonOrNull(this.x.tolmira_window_open(template)); }
    WindowInput(which, text) { return this.JsonOrNull(this.x.tolmira_window_input(which, this.PutUtf8(text))); }
    // 使用 on row `row` of list `list`: its crystal into the calculator's box (read back as after
    // a command); false where the row holds none.
    WindowUse(list, row) { return this.x.tolmira_window_use(list, row) === 1; }
    // Row `row` of list `list` chosen: the view after it.
    WindowChoose(list, row) { return this.JsonOrNull(this.x.tolmira_window_choose(list, row)); }
    // The window in front closed: the view of the one under it, null where none is.
    WindowClose() { return this.JsonOrNull(this.x.tolmira_window_close()); }
    // The window that button `control` of the one in front opens for its chosen row, over it.
    WindowOpenFor(control) { return this.JsonOrNull(this.x.tolmira_window_open_for(control)); }

    // The window menu's other entries: [{command, menu}, ...]; and 复制自检代码's text for the
    // boxes handed over, '' where they hold no setting for it (its message waits).
    MenuCommands() { return JSON.parse(this.Utf8(this.x.tolmira_menu_commands())); }
    SelfCheckCode() { return this.Utf16(this.x.tolmira_self_check_code()); }

    // The link budget the windows share, as its three texts; and one of them set, as an address
    // gives it.
    Budget() { return JSON.parse(this.Utf8(this.x.tolmira_budget())); }
    SetBudget(which, text) { this.x.tolmira_budget_set(which, this.PutUtf8(text)); }

    // A text in GBK bytes, as the window's code box would be saved.
    Gbk(text) {
      const room = this.x.tolmira_input(text.length);
      if (room === 0 && text.length !== 0) return null;
      this.PutUnits(room, text);
      const at = this.x.tolmira_encode(text.length);
      return new Uint8Array(this.x.memory.buffer, at, this.x.tolmira_output_bytes()).slice();
    }

    Utf16(at) {
      const units = new Uint16Array(this.x.memory.buffer, at, this.x.tolmira_output_length());
      let text = '';
      for (let i = 0; i < units.length; i += 8192) {
        text += String.fromCharCode.apply(null, units.subarray(i, i + 8192));
      }
      return text;
    }

    // `text` as UTF-8 in the module's input room; its length there, 0 where the room cannot hold it.
    PutUtf8(text) {
      const bytes = new TextEncoder().encode(text);
      const room = this.x.tolmira_input_bytes(bytes.length);
      if (room === 0) return 0;
      new Uint8Array(this.x.memory.buffer, room, bytes.length).set(bytes);
      return bytes.length;
    }

    // The module's JSON answer at `at`; null where it gave none.
    JsonOrNull(at) {
      const json = this.Utf8(at);
      return json ? JSON.parse(json) : null;
    }

    Utf8(at) {
      return new TextDecoder().decode(new Uint8Array(this.x.memory.buffer, at, this.x.tolmira_output_bytes()));
    }
  }

  // The module from its bytes, as the build's own page writer loads it too.
  Tolmira.CoreFromBytes = async (bytes) => new Core(await Instantiate(bytes));

  Tolmira.LoadCore = async function () {
    const fromFolder = location.protocol === 'file:';
    const bytes = fromFolder ? await EmbeddedBytes() : await (await fetch('tolmira.wasm')).arrayBuffer();
    return Tolmira.CoreFromBytes(bytes);
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
