// The bit-rate table's shared cases on the page (tests/support/table_cases.json, which the Qt and
// Windows suites run too): for each crystal typed into the calculator, the table opened, then
// each budget typed into its inputs a character at a time, every header and cell read back from
// the page as drawn (text, colour, alignment, tip) against the core's view of the same, taken
// from the site's module under Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { Launch, OpenSite, ModuleCore, box, ids } from './browser.mjs';

// The module's answers as this realm's own values (it runs in a context of its own).
const plain = (value) => JSON.parse(JSON.stringify(value));
const cases = JSON.parse(readFileSync(new URL('../support/table_cases.json', import.meta.url), 'utf8'));
const browser = await Launch();
test.after(() => browser.close());

// What the page shows of the table, as drawn.
function Drawn(page) {
  return page.evaluate(() => {
    const table = document.querySelector('#table');
    const style = (cell) => {
      const computed = getComputedStyle(cell);
      return { align: computed.textAlign, background: computed.backgroundColor };
    };
    return {
      heading: table.querySelector('.label[data-id]').textContent,
      note: table.querySelector('.note').textContent,
      // The budget's boxes and drop-downs by their names in the address.
      budget: Object.fromEntries([...table.querySelectorAll('.inputs [data-key]')].map((input) => [input.dataset.key, input.value])),
      invalid: Object.fromEntries([...table.querySelectorAll('.inputs [data-key]')]
        .map((input) => [input.dataset.key, input.getAttribute('aria-invalid') === 'true'])),
      greyed: table.querySelector('table').classList.contains('stale'),
      columns: [...table.querySelectorAll('thead th')].map((cell) => ({ caption: cell.textContent, ...style(cell) })),
      rows: [...table.querySelectorAll('tbody tr')].map((row) => ({
        tip: row.title,
        cells: [...row.children].map((cell) => ({ text: cell.textContent, tip: cell.title, ...style(cell) })),
      })),
    };
  });
}

function ExpectAsTheView(drawn, view, step) {
  assert.equal(drawn.heading, view.labels[0].text, step);
  assert.equal(drawn.note, view.note, step);
  assert.deepEqual(drawn.budget, Object.fromEntries(view.inputs.map((input) => [input.key, input.text])), step);
  assert.deepEqual(drawn.invalid, Object.fromEntries(view.inputs.map((input) => [input.key, input.rejected])), step);
  assert.equal(drawn.greyed, view.stale, step);
  const list = view.lists[0];
  assert.deepEqual(drawn.columns.map((c) => [c.caption, c.align]), list.columns.map((c) => [c.caption, c.align]), step);
  assert.equal(drawn.rows.length, list.rows.length, step);
  drawn.rows.forEach((row, r) => {
    assert.equal(row.tip, '', `${step}: row ${r} has a tip of its own`);
    row.cells.forEach((cell, c) => {
      const want = list.rows[r].cells[c];
      const at = `${step}: row ${r} column ${c}`;
      assert.equal(cell.text, want.text, at);
      assert.equal(cell.tip, want.tip, at);
      assert.equal(cell.align, list.columns[c].align, at);
      const background = want.rating >= 0 ? `rgb(${view.colours[want.rating].join(', ')})` : 'rgba(0, 0, 0, 0)';
      assert.equal(cell.background, background, at);
    });
  });
}

for (const crystal of cases.crystals) {
  test(`the table of ${crystal.name} under each budget, as the core's view has it`, async () => {
    const site = await OpenSite(browser);
    const { page } = site;
    await page.fill(box(ids.crystal), crystal.typed);
    await page.click('[data-window="table"]');
    const core = await ModuleCore();
    core.Open();
    core.SetBox(ids.crystal, crystal.typed);
    let view = plain(core.WindowOpen(103));
    ExpectAsTheView(await Drawn(page), view, 'on opening');
    const inputs = page.locator('#table .inputs input');
    for (const budget of cases.budgets) {
      const texts = [budget.frame, budget.ppm, budget.peer];
      for (const [which, text] of texts.entries()) {
        // All of it selected, then each character typed over it, as a person does.
        await inputs.nth(which).selectText();
        await inputs.nth(which).pressSequentially(text);
        for (let typed = 1; typed <= text.length; typed++) view = plain(core.WindowInput(which, text.slice(0, typed)));
      }
      ExpectAsTheView(await Drawn(page), view, budget.name);
    }
    assert.deepEqual(site.errors, []);
    await site.close();
  });
}
