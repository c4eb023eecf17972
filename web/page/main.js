// The page put together: the core loaded, the calculator drawn, the table, the code's copy and
// download, About and help, and the address kept in step with the boxes.
'use strict';
(function (Tolmira) {
  const $ = (selector) => document.querySelector(selector);
  const ids = Tolmira.ids;

  function Download(core, calculator) {
    const text = calculator.Text(ids.code);
    const bytes = $('#encoding').value === 'utf-8' ? new TextEncoder().encode(text) : core.Gbk(text);
    if (!bytes) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/x-csrc' }));
    link.download = 'uart0.c';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function OpenAbout() {
    const dialog = $('#about');
    dialog.showModal();
    dialog.querySelector('button.control').focus();
  }

  async function Start() {
    const t = Tolmira.texts;
    // The boxes take input from the moment the page is parsed; the last button pressed before
    // the core has loaded is pressed again once it has.
    let early = 0;
    const keep = (event) => {
      const button = event.target.closest('#calculator button[data-id]');
      if (button) early = Number(button.dataset.id);
    };
    $('#calculator').addEventListener('click', keep);
    let core;
    try {
      core = await Tolmira.LoadCore();
    } catch (error) {
      $('#status').textContent = t.loadFailed + error.message;
      return;
    }
    const messages = new Tolmira.Messages($('#message'), $('#status'));
    const r = Tolmira.resources;
    const entries = core.Windows();
    // The link budget's texts in the address, in the order the core keeps them.
    const budgetKeys = ['frame', 'ppm', 'peer', 'chip', 'sampling'];
    // Each window of the list with a section: its view followed there.
    const windows = new Map();
    let calculator = null;
    const remember = () => {
      if (!calculator) return;
      const values = {
        crystal: calculator.Text(ids.crystal), baud: calculator.Text(ids.baud),
        brg: calculator.Text(ids.brg), divider: calculator.Text(ids.divider),
      };
      const budget = core.Budget();
      budgetKeys.forEach((key, which) => { values[key] = budget[which]; });
      for (const [key, win] of windows) {
        Object.assign(values, win.ownTexts);
        if (win.open) values[key] = '1';
      }
      Tolmira.WriteAddress(values, entries.map((entry) => entry.key));
    };
    calculator = new Tolmira.Calculator(core, $('#calculator .surface'), messages, remember);
    $(`#about [data-id="${r.IDOK}"]`).addEventListener('click', () => $('#about').close());
    for (const entry of entries) {
      const section = document.querySelector(`section.window#${entry.key}`);
      if (section) windows.set(entry.key, new Tolmira.ViewWindow(core, section, calculator, remember));
    }
    // A window's button for its chosen row's setting (the table's 帧时序): that window in its
    // place, and closing it coming back to this one as the core left it, at the same row.
    for (const win of windows.values()) {
      win.openFor = (template, control) => {
        const other = [...windows.values()].find((w) => w.template === template);
        const view = other && core.WindowOpenFor(control);
        if (!view) return;
        const returnTo = win.returnTo;
        win.StandAside();
        other.Open(true, view);
        other.returnTo = returnTo;
        other.back = (beneath) => {
          win.Open(false, beneath);
          win.returnTo = returnTo;
          win.Choose(beneath.chosenList, beneath.lists[beneath.chosenList]?.chosen ?? 0);
        };
      };
    }
    // One window open at a time, as the windows' dialogs are modal.
    const openWindow = (key, focus = true) => {
      if (key === 'about') {
        OpenAbout();
        return;
      }
      for (const [other, win] of windows) if (other !== key) win.Close(null);
      windows.get(key)?.Open(focus);
    };

    const address = Tolmira.ReadAddress(location.hash, entries.map((entry) => entry.key));
    if (address === null) {
      messages.Status(t.badAddress);
    } else {
      const boxes = { crystal: ids.crystal, baud: ids.baud, brg: ids.brg, divider: ids.divider };
      for (const [key, id] of Object.entries(boxes)) {
        if (address[key] !== undefined) calculator.SetText(id, address[key]);
      }
      budgetKeys.forEach((key, which) => {
        if (address[key] !== undefined) core.SetBudget(which, address[key]);
      });
      for (const win of windows.values()) win.ownTexts = address;
      for (const entry of entries) {
        if (address[entry.key] === '1') openWindow(entry.key, false);
      }
    }
    remember();

    $('#copy-code').addEventListener('click', () => Tolmira.Copy(calculator.Text(ids.code), $('#status')));
    $('#download').addEventListener('click', () => Download(core, calculator));
    for (const opener of document.querySelectorAll('[data-window]')) {
      opener.addEventListener('click', (event) => {
        event.preventDefault();
        openWindow(opener.dataset.window);
      });
    }
    // 复制自检代码: the boxes read, then the code on the clipboard, or the message of what they lack.
    for (const button of document.querySelectorAll('[data-command]')) {
      button.addEventListener('click', async () => {
        calculator.HandOver();
        const code = core.SelfCheckCode();
        await calculator.Show();
        if (code) await Tolmira.Copy(code, $('#status'));
      });
    }
    // F1: the help book's page of what is in front, as in the windows.
    addEventListener('keydown', (event) => {
      if (event.key !== 'F1' || event.shiftKey || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      let dialog = $('#about').open ? r.IDD_ABOUTBOX : r.IDD_CALCULATOR_DIALOG;
      for (const win of windows.values()) {
        if (!$('#about').open && win.open && win.section.contains(document.activeElement)) dialog = win.template;
      }
      const page = $('#message').open ? core.MessageHelpPage() : core.HelpPage(Tolmira.helpContexts[dialog]);
      open(`help/${page}`, '_blank', 'noopener');
    });
    $('#calculator').removeEventListener('click', keep);
    if (early) calculator.Run(early);
    document.body.dataset.ready = 'true';
    performance.mark('tolmira-ready');
  }

  Start();
})(globalThis.Tolmira = globalThis.Tolmira || {});
