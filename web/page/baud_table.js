// The bit-rate table, as the windows show it: for the crystal box's frequency, each common bit
// rate with the count, register value and error of each divider, coloured and signed by their
// rating, the best usable divider, and above it the link budget's three inputs, which rate the
// table anew as they are typed. Every text comes from the core.
'use strict';
(function (Tolmira) {
  class BaudTable {
    constructor(core, section, calculator, onChange) {
      this.core = core;
      this.section = section;
      this.calculator = calculator;
      this.onChange = onChange;
      this.inputs = [...section.querySelectorAll('.budget input')];
      this.note = section.querySelector('.note');
      this.crystalLine = section.querySelector('.crystal');
      this.grid = section.querySelector('table');
      this.copyText = '';
      this.inputs.forEach((input) => input.addEventListener('input', () => {
        this.Fill();
        this.onChange();
      }));
      section.querySelector('.copy').addEventListener('click', () => Tolmira.Copy(this.copyText, section.querySelector('.copied')));
      section.querySelector('.close').addEventListener('click', () => this.Close());
    }

    get budget() { return this.inputs.map((input) => input.value); }
    set budget(texts) { texts.forEach((text, i) => { if (text !== undefined) this.inputs[i].value = text; }); }
    get open() { return !this.section.hidden; }

    // Opens the table for the crystal box; where its text is rejected, its message instead.
    Open() {
      this.calculator.HandOver();
      const table = this.core.Table(...this.budget);
      if (!table) {
        this.calculator.Show();
        return;
      }
      this.section.hidden = false;
      this.Draw(table);
      this.onChange();
      this.grid.focus();
    }

    Close() {
      this.section.hidden = true;
      this.onChange();
    }

    // The table anew under the inputs as they now stand, for the crystal it opened with.
    Fill() {
      const table = this.core.Table(...this.budget);
      if (table) this.Draw(table);
    }

    Draw(table) {
      this.crystalLine.textContent = table.crystalLine;
      this.note.textContent = table.note;
      this.copyText = table.copy;
      const head = document.createElement('tr');
      for (const header of table.headers) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = header;
        head.append(cell);
      }
      const body = document.createDocumentFragment();
      for (const rate of table.rates) {
        const row = document.createElement('tr');
        row.title = rate.tip;
        rate.cells.forEach((text, i) => {
          const cell = document.createElement(i === 0 ? 'th' : 'td');
          if (i === 0) cell.scope = 'row';
          cell.textContent = text;
          const rating = rate.ratings[i];
          if (rating >= 0) {
            const [red, green, blue] = table.colours[rating];
            cell.style.backgroundColor = `rgb(${red}, ${green}, ${blue})`;
            cell.dataset.rating = String(rating);
          }
          if (rate.tips[i]) cell.title = rate.tips[i];
          row.append(cell);
        });
        body.append(row);
      }
      this.grid.querySelector('thead').replaceChildren(head);
      this.grid.querySelector('tbody').replaceChildren(body);
    }
  }

  // Puts a text on the clipboard, saying so (or why not) in `note`.
  Tolmira.Copy = async function (text, note) {
    try {
      await navigator.clipboard.writeText(text);
      note.textContent = Tolmira.texts.copied;
    } catch {
      note.textContent = Tolmira.texts.copyFailed;
    }
  };

  Tolmira.BaudTable = BaudTable;
})(globalThis.Tolmira = globalThis.Tolmira || {});
