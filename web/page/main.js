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
    let table = null;
    let planner = null;
    let calculator = null;
    const remember = () => {
      if (!calculator) return;
      const values = {
        crystal: calculator.Text(ids.crystal), baud: calculator.Text(ids.baud),
        brg: calculator.Text(ids.brg), divider: calculator.Text(ids.divider),
      };
      if (table) {
        [values.frame, values.ppm, values.peer] = table.budget;
        if (table.open) values.table = '1';
      }
      if (planner) {
        [values.rates, values.pframe, values.pppm, values.ppeer, values.from, values.to] = planner.texts;
        if (planner.open) values.planner = '1';
      }
      Tolmira.WriteAddress(values);
    };
    calculator = new Tolmira.Calculator(core, $('#calculator .surface'), messages, remember);
    $(`#about [data-id="${Tolmira.resources.IDOK}"]`).addEventListener('click', () => $('#about').close());
    table = new Tolmira.BaudTable(core, $('#table'), calculator, remember);
    planner = new Tolmira.Planner(core, $('#planner'), calculator, remember);

    const address = Tolmira.ReadAddress(location.hash);
    if (address === null) {
      messages.Status(t.badAddress);
    } else {
      const boxes = { crystal: ids.crystal, baud: ids.baud, brg: ids.brg, divider: ids.divider };
      for (const [key, id] of Object.entries(boxes)) {
        if (address[key] !== undefined) calculator.SetText(id, address[key]);
      }
      table.budget = [address.frame, address.ppm, address.peer];
      planner.texts = [address.rates, address.pframe, address.pppm, address.ppeer, address.from, address.to];
      if (address.table === '1') table.Open();
      if (address.planner === '1') planner.Open();
    }
    remember();

    $('#copy-code').addEventListener('click', () => Tolmira.Copy(calculator.Text(ids.code), $('#status')));
    $('#download').addEventListener('click', () => Download(core, calculator));
    $('#open-table').addEventListener('click', () => table.Open());
    $('#open-planner').addEventListener('click', () => planner.Open());
    $('#open-about').addEventListener('click', (event) => {
      event.preventDefault();
      OpenAbout();
    });
    // F1: the help book's page of what is in front, as in the windows.
    addEventListener('keydown', (event) => {
      if (event.key !== 'F1' || event.shiftKey || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      const r = Tolmira.resources;
      const dialog = $('#about').open ? r.IDD_ABOUTBOX
        : table.open && $('#table').contains(document.activeElement) ? r.IDD_BAUD_TABLE
          : planner.open && $('#planner').contains(document.activeElement) ? r.IDD_CRYSTAL_PLANNER
            : r.IDD_CALCULATOR_DIALOG;
      const page = $('#message').open ? core.MessageHelpPage() : core.HelpPage(core.Template(dialog).help);
      open(`help/${page}`, '_blank', 'noopener');
    });
    $('#calculator').removeEventListener('click', keep);
    if (early) calculator.Run(early);
    document.body.dataset.ready = 'true';
    performance.mark('tolmira-ready');
  }

  Start();
})(globalThis.Tolmira = globalThis.Tolmira || {});
