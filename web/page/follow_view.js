// A window of the list (the bit-rate table, the crystal planner) on the page: its section as the
// build wrote it from the window's template, over the core's view of it, followed the one way
// every such window is (core/window_view.h): each text typed into an input handed to the view;
// the note below the inputs, each rejected input marked; the lists drawn from the view, greyed
// while they stand for the inputs last read, with 使用 taking nothing from them then; 复制 giving
// the view's copy of what is shown; 使用, Enter or a double click on a row putting its crystal
// into the calculator's 晶振频率 box; a picture (the frame's timing) drawn as the core's SVG, its
// bands' texts what a screen reader reads. One window is open at a time, as the windows' dialogs
// are modal: a button that opens another window for the chosen row (the table's 帧时序) opens it in
// this one's place, and closing that one comes back here. Every text, alignment and rating, the
// chosen rows and whether each button can be pressed come from the core.
'use strict';
(function (Tolmira) {
  class ViewWindow {
    constructor(core, section, calculator, onChange) {
      this.core = core;
      this.section = section;
      this.template = Number(section.dataset.template);
      this.calculator = calculator;
      this.onChange = onChange;
      // The boxes and drop-downs, in the template's order; the view's order is found by number.
      this.inputs = [...section.querySelectorAll('input[data-id], select[data-id]')];
      this.grids = [...section.querySelectorAll('table[data-id]')];
      this.chosen = this.grids.map(() => 0);
      this.chosenList = 0;
      this.view = null;
      this.drawnCells = -1;
      this.picture = section.querySelector('.picture[data-id]');
      // Set by the page: opens window `template` for row `row` of list `list`, in this one's place.
      this.openFor = null;
      // Set while this window stands in another's place: what closing it goes back to.
      this.back = null;
      // A drop-down's value is the name of its entry chosen.
      this.inputs.forEach((input) => input.addEventListener('input', () => {
        if (this.open) this.Draw(this.core.WindowInput(this.Which(input), input.value));
        this.onChange();
      }));
      this.grids.forEach((grid, list) => {
        grid.addEventListener('click', (event) => {
          const row = event.target.closest('tbody tr');
          if (row) this.Select(list, row.sectionRowIndex);
        });
        grid.addEventListener('dblclick', (event) => {
          const row = event.target.closest('tbody tr');
          if (!row) return;
          this.Select(list, row.sectionRowIndex);
          this.Use();
        });
        grid.addEventListener('focus', () => this.Select(list, this.chosen[list]));
        grid.addEventListener('keydown', (event) => {
          const rows = grid.tBodies[0].rows.length;
          if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            event.preventDefault();
            const step = event.key === 'ArrowDown' ? 1 : -1;
            this.Select(list, Math.max(0, Math.min(rows - 1, this.chosen[list] + step)));
          } else if (event.key === 'Enter') {
            event.preventDefault();
            this.Use();
          } else if ((event.ctrlKey || event.metaKey) && event.key === 'c' && !getSelection().toString()) {
            event.preventDefault();
            this.Copy();
          }
        });
      });
      this.use = section.querySelector('button.use');
      this.use?.addEventListener('click', () => this.Use());
      section.querySelector('button.copy')?.addEventListener('click', () => this.Copy());
      section.querySelector('button.close').addEventListener('click', () => this.Close());
      for (const button of section.querySelectorAll('button[data-opens]')) {
        button.addEventListener('click', () => {
          const control = Number(button.dataset.id);
          if (this.openFor && this.view?.buttons.find((b) => b.control === control)?.enabled) {
            this.openFor(Number(button.dataset.opens), control);
          }
        });
      }
    }

    get open() { return !this.section.hidden; }
    // The element of the view's input `which`, and the view's number of an element.
    Element(which) { return this.section.querySelector(`[data-id="${this.view.inputs[which].control}"]`); }
    Which(element) { return this.view.inputs.findIndex((input) => input.control === Number(element.dataset.id)); }
    // The texts of the inputs that are this window's own (not the shared budget's), by their
    // names in the address.
    get ownTexts() {
      return Object.fromEntries(this.inputs.filter((input) => !input.dataset.shared).map((i) => [i.dataset.key, i.value]));
    }
    set ownTexts(texts) {
      for (const input of this.inputs) {
        if (!input.dataset.shared && texts[input.dataset.key] !== undefined) input.value = texts[input.dataset.key];
      }
    }

    // Opens the window: the shared budget's inputs show what the program's windows last typed,
    // its own inputs keep what they hold and the view is told each. False where it did not open
    // (the table of a crystal whose text is rejected: its message instead).
    // `opened` is the core's view where it was opened already (for another window's row).
    Open(focus = true, opened = null) {
      // Where the focus goes back to on 关闭, as a closed dialog gives it back.
      if (!this.section.contains(document.activeElement)) this.returnTo = document.activeElement;
      let view = opened;
      if (!view) {
        this.back = null;
        this.calculator.HandOver();
        view = this.core.WindowOpen(this.template);
      }
      if (!view) {
        this.calculator.Show();
        return false;
      }
      view.inputs.forEach((input, which) => {
        const element = this.section.querySelector(`[data-id="${input.control}"]`);
        if (input.shared) {
          element.value = input.text;
        } else if (element.value !== input.text) {
          view = this.core.WindowInput(which, element.value);
        }
      });
      this.section.hidden = false;
      this.drawnCells = -1;
      this.Draw(view);
      this.onChange();
      if (focus) this.Focus();
      return true;
    }

    // What the view has the focus start on: the planner's rates, all selected; the table's list.
    Focus() {
      const element = this.section.querySelector(`[data-id="${this.view.focus}"]`);
      element.focus();
      if (element.select) element.select();
    }

    // Closed by its own 关闭 (no `focus` given), a window standing in another's place goes back
    // to that one; closed for another window, it does not.
    Close(focus) {
      if (!this.open) return;
      this.section.hidden = true;
      const beneath = this.core.WindowClose();
      const back = focus === undefined ? this.back : null;
      this.back = null;
      if (back && beneath) {
        back(beneath);
        return;
      }
      if (focus === undefined) focus = this.returnTo;
      this.onChange();
      if (focus && focus.isConnected) focus.focus();
    }

    // Hidden for another window to stand in its place; the core's view is that window's now.
    StandAside() {
      this.section.hidden = true;
      this.onChange();
    }

    // The crystal of the chosen row into the calculator's box, and the window closed with the
    // focus in that box; nothing while the lists stand for inputs that no longer read.
    Use() {
      if (!this.view || this.view.stale || !this.view.canUse) return;
      const list = this.chosenList;
      if (!this.core.WindowUse(list, this.chosen[list])) return;
      this.calculator.Show();
      this.Close(this.calculator.box(Tolmira.resources.IDC_CRYSTAL));
    }

    Copy() {
      if (this.view) Tolmira.Copy(this.view.copy, this.section.querySelector('.copied'));
    }

    // The user's choice of a row, told to the core: the buttons follow it.
    Select(list, row) {
      if (!this.Mark(list, row)) return;
      this.DrawButtons(this.core.WindowChoose(list, row) ?? this.view);
    }

    // Row `row` of list `list` shown chosen.
    Mark(list, row) {
      const rows = this.grids[list].tBodies[0].rows;
      if (row < 0 || row >= rows.length) return false;
      rows[this.chosen[list]]?.setAttribute('aria-selected', 'false');
      this.chosen[list] = row;
      this.chosenList = list;
      rows[row].setAttribute('aria-selected', 'true');
      // The list keeps the focus; a screen reader follows the chosen row through this.
      this.grids[list].setAttribute('aria-activedescendant', rows[row].id);
      return true;
    }

    // Each button enabled as the view says it can be pressed now.
    DrawButtons(view) {
      if (!view) return;
      this.view = view;
      for (const b of view.buttons) {
        const button = this.section.querySelector(`button[data-id="${b.control}"]`);
        if (button) button.disabled = !b.enabled;
      }
    }

    Draw(view) {
      if (!view) return;
      this.view = view;
      const note = this.section.querySelector(`[data-id="${view.noteControl}"]`);
      note.textContent = view.note;
      for (const label of view.labels) this.section.querySelector(`[data-id="${label.control}"]`).textContent = label.text;
      // Texts the core changed (the link taken up on coming back) into the boxes as they are.
      if (this.drawnInputs !== view.inputsVersion) {
        this.drawnInputs = view.inputsVersion;
        view.inputs.forEach((input, which) => {
          if (this.Element(which).value !== input.text) this.Element(which).value = input.text;
        });
      }
      view.inputs.forEach((input, which) => {
        const element = this.Element(which);
        element.disabled = !input.counts;  // the far end's ± error, for a bridge
        if (input.rejected) {
          element.setAttribute('aria-invalid', 'true');
          element.setAttribute('aria-errormessage', note.id);
        } else {
          element.removeAttribute('aria-invalid');
          element.removeAttribute('aria-errormessage');
        }
      });
      if (this.drawnCells !== view.cellsVersion) {
        this.drawnCells = view.cellsVersion;
        // Which lists showed a row chosen before their rows are drawn again.
        const shown = this.grids.map((grid) => grid.querySelector('tbody tr[aria-selected="true"]') !== null);
        view.lists.forEach((list, l) => {
          const grid = this.grids[l];
          Tolmira.DrawGrid(grid, { columns: list.columns, colours: view.colours }, list.rows.map((row) => row.cells),
                           (row, index) => {
                             if (list.rows[index].crystal) row.dataset.crystal = list.rows[index].crystal;
                             row.id = `${this.section.id}-${l}-row-${index}`;
                             row.setAttribute('aria-selected', 'false');
                           });
          this.chosen[l] = Math.max(0, list.chosen);
          // The core's chosen row shown: the first list's from the start where it has 使用, for
          // Enter; another list's once the user has gone there.
          if (list.chosen >= 0 && ((view.canUse && l === 0) || shown[l])) this.Mark(l, list.chosen);
        });
        this.chosenList = view.chosenList;
        if (this.picture) this.DrawPicture(view.picture);
      }
      this.picture?.classList.toggle('stale', view.stale);
      for (const grid of this.grids) {
        grid.classList.toggle('stale', view.stale);
        if (view.stale) grid.setAttribute('aria-disabled', 'true'); else grid.removeAttribute('aria-disabled');
      }
      this.DrawButtons(view);
    }

    // The core's SVG in the picture's place, parsed as XML (never as HTML), and its title and
    // bands' texts what a screen reader reads; nothing where there is no frame to draw.
    DrawPicture(picture) {
      this.picture.replaceChildren();
      if (!picture) {
        this.picture.removeAttribute('aria-label');
        return;
      }
      const svg = new DOMParser().parseFromString(picture.svg, 'image/svg+xml').documentElement;
      svg.setAttribute('aria-hidden', 'true');
      // Scaled so that its smallest text is the page's own size, as the windows draw it.
      const smallest = picture.smallestText;
      const font = parseFloat(getComputedStyle(this.picture).fontSize);
      if (smallest > 0 && font > smallest) {
        svg.setAttribute('width', String(Number(svg.getAttribute('width')) * font / smallest));
        svg.setAttribute('height', String(Number(svg.getAttribute('height')) * font / smallest));
      }
      this.picture.append(document.importNode(svg, true));
      this.picture.setAttribute('aria-label', [picture.title, ...picture.parts].join('\n'));
    }

    // Select row `row` of list `list` and give the list the focus (coming back to it).
    Choose(list, row) {
      this.Select(list, row);
      this.grids[list]?.focus();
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

  Tolmira.ViewWindow = ViewWindow;
})(globalThis.Tolmira = globalThis.Tolmira || {});
