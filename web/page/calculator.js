// The calculator on the page: its template as the build wrote it into the page, the five boxes
// handed to the core before each command and the boxes it wrote put back after it, its messages
// in a modal dialog, after which the box the core selected gets the focus with its whole text
// selected.
'use strict';
(function (Tolmira) {
  const r = Tolmira.resources;
  const ids = {
    crystal: r.IDC_CRYSTAL, baud: r.IDC_BAUD, solveBrg: r.IDC_SOLVE_BRG, brg: r.IDC_BRG, divider: r.IDC_CLKDIV,
    solveBaud: r.IDC_SOLVE_BAUD, solveCrystal: r.IDC_SOLVE_CRYSTAL, code: r.IDC_CODE, generate: r.IDC_GENERATE,
    cancel: r.IDCANCEL,
  };
  Tolmira.ids = ids;
  // The boxes in the order the core reads them.
  const kBoxes = [ids.crystal, ids.divider, ids.brg, ids.baud, ids.code];
  const kNumberBoxes = [ids.crystal, ids.divider, ids.brg, ids.baud];
  const kCommands = [ids.solveBrg, ids.solveBaud, ids.solveCrystal, ids.generate];
  const kStackedGap = 6;  // dialog units between the fields and the code box below them

  class Calculator {
    constructor(core, surface, messages, onChange) {
      this.core = core;
      this.messages = messages;
      this.onChange = onChange;
      this.template = Tolmira.calculatorTemplate;
      this.layout = Tolmira.Adopt(this.template, surface);
      this.box = (id) => this.layout.elements.get(id);
      for (const id of kNumberBoxes) {
        this.box(id).addEventListener('keydown', (event) => {
          if (event.key === 'Enter' && !event.isComposing) {
            event.preventDefault();
            this.Enter();
          }
        });
        this.box(id).addEventListener('input', () => this.onChange());
      }
      for (const id of kCommands) this.box(id).addEventListener('click', () => this.Run(id));
      this.units = Tolmira.ApplyBaseUnits();
      this.Fit();
      addEventListener('resize', () => this.Fit());
      // What the user typed while the module was loading stays; the rest opens as the window does.
      const typed = kNumberBoxes.filter((id) => this.box(id).value !== this.box(id).defaultValue)
        .map((id) => [id, this.box(id).value]);
      core.Open();
      this.Show();
      for (const [id, text] of typed) this.SetText(id, text);
      this.onChange();
    }

    // Side by side as the template has it where the page is wide enough; otherwise the code box
    // below the fields at its own size, rather than shrunk.
    Fit() {
      const code = this.template.controls.find((c) => c.id === ids.code);
      const element = this.box(ids.code);
      const surface = this.layout.surface;
      const room = document.documentElement.clientWidth - 16;
      for (const target of [element, surface]) target.style.removeProperty('left');
      for (const target of [element, surface]) target.style.removeProperty('top');
      surface.style.removeProperty('width');
      surface.style.removeProperty('height');
      if ((this.template.cx * this.units.x) / 4 <= room) return;
      const fieldsBottom = Math.max(...this.template.controls.filter((c) => c.id !== ids.code)
        .map((c) => c.y + c.cy));
      const top = fieldsBottom + kStackedGap;
      element.style.left = `calc(var(--bx) * 7 / 4)`;
      element.style.top = `calc(var(--by) * ${top} / 8)`;
      surface.style.width = `calc(var(--bx) * ${Math.max(code.cx + 14, code.x)} / 4)`;
      surface.style.height = `calc(var(--by) * ${top + code.cy + 7} / 8)`;
    }

    Text(id) {
      const value = this.box(id).value;
      // A text area holds its lines with line feeds; the window's box with CR LF.
      return id === ids.code ? value.replace(/\r?\n/g, '\r\n') : value;
    }

    SetText(id, text) { this.box(id).value = text; }

    HandOver() {
      for (const id of kBoxes) this.core.SetBox(id, this.Text(id));
    }

    // The boxes the core wrote, then its message, if any.
    Show() {
      for (const id of kBoxes) {
        if (this.core.Written(id)) this.SetText(id, this.core.BoxText(id));
      }
      this.onChange();
      return this.ShowMessage();
    }

    ShowMessage() {
      const messageId = this.core.MessageId();
      if (messageId === 0) return Promise.resolve(false);
      const selected = this.core.SelectedBox();
      return this.messages.Show(this.core.MessageText()).then(() => {
        if (selected !== 0) {
          this.box(selected).focus();
          this.box(selected).select();
        }
        return true;
      });
    }

    Run(id) {
      this.HandOver();
      this.core.Command(id);
      return this.Show();
    }

    // Enter in a field: every box read, and a word that they are valid where they are.
    Enter() {
      this.HandOver();
      const valid = this.core.Accept();
      this.Show();
      if (valid) this.messages.Status(Tolmira.texts.allValid);
    }
  }

  Tolmira.Calculator = Calculator;
})(globalThis.Tolmira = globalThis.Tolmira || {});
