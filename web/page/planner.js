// The crystal planner, as the windows show it: the core's view of it drawn. The bit rates, the
// link budget and the range typed in (each text handed to the view, which plans anew), the
// standard crystals ranked in a table coloured and signed as the bit-rate table rates the worst
// rate, the exact frequencies below it; 使用, Enter or a double click on a row puts that crystal
// into the calculator's 晶振频率 box and closes the planner. Every text comes from the core.
'use strict';
(function (Tolmira) {
  class Planner {
    constructor(core, section, calculator, onChange) {
      this.core = core;
      this.section = section;
      this.calculator = calculator;
      this.onChange = onChange;
      this.inputs = [...section.querySelectorAll('.inputs input')];
      this.note = section.querySelector('.note');
      this.grid = section.querySelector('table');
      this.exact = section.querySelector('.exact');
      this.selected = 0;
      this.isOpen = false;
      this.inputs.forEach((input, which) => input.addEventListener('input', () => {
        if (this.isOpen) this.Draw(this.core.PlannerInput(which, input.value));
        this.onChange();
      }));
      this.grid.addEventListener('click', (event) => {
        const row = event.target.closest('tbody tr');
        if (row) this.Select(row.sectionRowIndex);
      });
      this.grid.addEventListener('dblclick', (event) => {
        const row = event.target.closest('tbody tr');
        if (row) {
          this.Select(row.sectionRowIndex);
          this.Use();
        }
      });
      this.grid.addEventListener('keydown', (event) => {
        const rows = this.grid.tBodies[0].rows.length;
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          event.preventDefault();
          this.Select(Math.max(0, Math.min(rows - 1, this.selected + (event.key === 'ArrowDown' ? 1 : -1))));
        } else if (event.key === 'Enter') {
          event.preventDefault();
          this.Use();
        }
      });
      section.querySelector('.use').addEventListener('click', () => this.Use());
      section.querySelector('.close').addEventListener('click', () => this.Close());
    }

    get texts() { return this.inputs.map((input) => input.value); }
    set texts(values) { values.forEach((text, i) => { if (text !== undefined) this.inputs[i].value = text; }); }
    get open() { return !this.section.hidden; }

    // Opens the planner: the inputs keep what they hold, and the view is told each.
    Open() {
      // Where the focus goes back to on 关闭, as a closed dialog gives it back.
      if (!this.section.contains(document.activeElement)) this.returnTo = document.activeElement;
      let view = this.core.PlannerOpen();
      this.inputs.forEach((input, which) => {
        if (input.value !== view.inputs[which]) view = this.core.PlannerInput(which, input.value);
      });
      this.isOpen = true;
      this.section.hidden = false;
      this.Draw(view);
      this.onChange();
      this.inputs[0].focus();
      this.inputs[0].select();
    }

    Close(focus = this.returnTo) {
      this.isOpen = false;
      this.section.hidden = true;
      this.onChange();
      if (focus && focus.isConnected) focus.focus();
    }

    // The crystal of the selected row into the calculator's box, and the planner closed with the
    // focus in that box.
    Use() {
      if (!this.core.PlannerUse(this.selected)) return;
      this.calculator.Show();
      this.Close(this.calculator.box(Tolmira.resources.IDC_CRYSTAL));
    }

    Select(row) {
      const rows = this.grid.tBodies[0].rows;
      if (row < 0 || row >= rows.length) return;
      rows[this.selected]?.setAttribute('aria-selected', 'false');
      this.selected = row;
      rows[row].setAttribute('aria-selected', 'true');
      // The list keeps the focus; a screen reader follows the chosen row through this.
      this.grid.setAttribute('aria-activedescendant', rows[row].id);
    }

    Draw(view) {
      if (!view) return;
      this.note.textContent = view.note;
      if (view.note) return;  // the list stays as the last inputs that read left it
      Tolmira.DrawGrid(this.grid, view, view.rows.map((rate) => rate.cells), (row, index) => {
        row.dataset.crystal = view.rows[index].crystal;
        row.id = `planner-row-${index}`;
        row.setAttribute('aria-selected', 'false');
      });
      this.exact.textContent = view.exact;
      this.selected = 0;
      this.Select(0);
    }
  }

  Tolmira.Planner = Planner;
})(globalThis.Tolmira = globalThis.Tolmira || {});
