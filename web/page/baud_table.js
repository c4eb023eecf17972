// The bit-rate table, as the windows show it: the core's view of it for the crystal box's
// frequency, drawn: each common bit rate with the count, register value and error of each
// divider, coloured and signed by their rating, each error cell's tip, the best setting, and
// above it the link budget's three inputs, each text typed handed to the view, which rates the
// table anew. Every text, alignment and rating comes from the core.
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
      this.isOpen = false;
      this.inputs.forEach((input, which) => input.addEventListener('input', () => {
        if (this.isOpen) this.Draw(this.core.TableInput(which, input.value));
        this.onChange();
      }));
      section.querySelector('.copy').addEventListener('click', () => Tolmira.Copy(this.copyText, section.querySelector('.copied')));
      section.querySelector('.close').addEventListener('click', () => this.Close());
    }

    get budget() { return this.inputs.map((input) => input.value); }
    set budget(texts) { texts.forEach((text, i) => { if (text !== undefined) this.inputs[i].value = text; }); }
    get open() { return !this.section.hidden; }

    // Opens the table for the crystal box; where its text is rejected, its message instead. The
    // inputs keep what they hold (the view's starting texts, or what the address or the user put
    // there), and the view is told each.
    Open() {
      this.calculator.HandOver();
      let table = this.core.TableOpen();
      if (!table) {
        this.calculator.Show();
        return;
      }
      this.inputs.forEach((input, which) => {
        if (input.value !== table.budget[which]) table = this.core.TableInput(which, input.value);
      });
      this.isOpen = true;
      this.section.hidden = false;
      this.Draw(table);
      this.onChange();
      this.grid.focus();
    }

    Close() {
      this.isOpen = false;
      this.section.hidden = true;
      this.onChange();
    }

    Draw(table) {
      if (!table) return;
      this.crystalLine.textContent = table.heading;
      this.note.textContent = table.note;
      this.copyText = table.copy;
      Tolmira.DrawGrid(this.grid, table, table.rows);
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
