// The reading rules through the page: texts typed into the boxes give the same box texts and the
// same messages as tolmira-cli gives for the same input, and a rejected text leaves the focus in
// its box with the whole text selected.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Launch, OpenSite, Cli, box, ids, defaults, BoxTexts, TakeMessage, FocusAfterMessage } from './browser.mjs';

const kOption = { [ids.crystal]: '--crystal', [ids.divider]: '--divider', [ids.brg]: '--brg', [ids.baud]: '--baud' };

// The rules' own cases, then the edges of the 31-byte cut, exponents, signs and GBK text, then a
// fixed-seed sweep of texts built from the characters that matter. No unit letters (k, M, Hz):
// tolmira-cli's options take those, the boxes do not.
function Texts() {
  const texts = ['', '   ', '0', '00', '0.0', '0.', '0e5', '-0', '+0', '-0.0', '.0', ' 12 ', '\t12', '1 2',
    '12 ab', '.5', '5.', '+.5', '-.5', '+7', '.', '+', '-', '- 5', '1.5.2', '1e3', '1E3', '1d3', '1D+3',
    '5.e3', '1e', '1e+', '1e3.5', '0x10', '1,000', '9600bps', 'inf', 'nan', '１２', '2147483648',
    '99999999999999999999', '-2147483649', '1e-400', '0.1e-400', '1e400', '-1e400', '1.#INF', '3.5e38',
    '1e-40', '0.1', '16777217', '9600' + ' '.repeat(27) + 'x', '12345678901234567890123456789012345',
    '1'.repeat(31) + '中', '1'.repeat(30) + '中', '中9600', '9600中', '波特率', '1d-3', '2.5D2', '-1e-5d',
    '\t 9600 \t', '0'.repeat(40), '0'.repeat(30) + '1', '8', '32', '16', '-1', '130.2083', '1e+06',
    '9.99995e-041', '-9615.38', '1.25e+006', '4294967297', ' ' + '9'.repeat(30)];
  let seed = 20261217;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const alphabet = ['0', '1', '5', '9', '.', '+', '-', 'e', 'E', 'd', 'D', ' ', '\t', '中', 'x', '00'];
  while (texts.length < 230) {
    const length = Math.floor(next() * 12) + (next() < 0.15 ? 28 : 0);
    let text = '';
    for (let i = 0; i < length; i++) text += alphabet[Math.floor(next() * alphabet.length)];
    texts.push(text);
  }
  return texts;
}

// Which box each text goes into, and the button that solves another box.
const kTargets = [
  { box: ids.crystal, button: ids.solveBrg, solve: 'brg' },
  { box: ids.baud, button: ids.solveBrg, solve: 'brg' },
  { box: ids.brg, button: ids.solveBaud, solve: 'baud' },
  { box: ids.divider, button: ids.solveBrg, solve: 'brg' },
];

async function Type(page, id, text) {
  // A lone surrogate cannot cross the driver as text; it is put in the box as the page holds it.
  if (/[\uD800-\uDFFF]/.test(text)) {
    await page.locator(box(id)).evaluate((e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, text);
  } else {
    await page.fill(box(id), text);
  }
}

const browser = await Launch();
test.after(() => browser.close());

test('every text reads as tolmira-cli reads it', async () => {
  const site = await OpenSite(browser);
  const { page } = site;
  const cases = [];
  Texts().forEach((text, i) => cases.push({ text, ...kTargets[i % kTargets.length] }));
  // A surrogate without its partner: the page puts '?' for it, as the windows' converters do.
  cases.push({ text: '96\uD800', cliText: '96?', ...kTargets[1] }, { text: '\uDC00', cliText: '?', ...kTargets[0] });
  let compared = 0;
  for (const c of cases) {
    for (const [id, text] of Object.entries(defaults)) await page.fill(box(id), text);
    await Type(page, c.box, c.text);
    await page.click(box(c.button));
    const message = await TakeMessage(page);
    const args = ['solve', c.solve, '--format', 'json'];
    for (const [id, text] of Object.entries(defaults)) {
      args.push(`${kOption[id]}=${Number(id) === c.box ? (c.cliText ?? c.text) : text}`);
    }
    const expected = Cli(args);
    const label = `${JSON.stringify(c.text)} in ${kOption[c.box]}`;
    if (expected.status === 2) {
      assert.equal(`tolmira-cli: ${kOption[c.box]}: ${message}\n`, expected.err, label);
      assert.deepEqual(await FocusAfterMessage(page, c.box), { id: c.box, whole: true }, label);
    } else {
      assert.equal(expected.status, 0, label);
      assert.equal(message, null, label);
      const json = JSON.parse(expected.out);
      assert.deepEqual(await BoxTexts(page), { [ids.crystal]: json.crystal, [ids.divider]: json.divider,
                                               [ids.brg]: json.brg, [ids.baud]: json.baud }, label);
    }
    compared++;
    if (process.env.TOLMIRA_PROGRESS && compared % 20 === 0) console.error(compared, label);
  }
  assert.ok(compared >= 200);
  assert.deepEqual(site.errors, []);
  await site.close();
});
