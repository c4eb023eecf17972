// Writes the page's markup and its layout from the core's own dialog templates, at build time:
// the calculator (102), the About box (100) and the table's captions (103) stand in index.html
// as plain elements, so that the boxes take input as soon as the page is parsed, before the
// module has loaded; layout.css places each control in dialog units of the page's font.
//   node render_page.mjs tolmira.wasm index.html.in wasi.js core.js OUT_DIR
import { readFileSync, writeFileSync, renameSync } from 'node:fs';
import vm from 'node:vm';

const [wasmPath, templatePath, wasiPath, corePath, outDir] = process.argv.slice(2);
const context = vm.createContext({ TextDecoder, TextEncoder, WebAssembly, console, Uint8Array, Uint16Array });
for (const script of [wasiPath, corePath]) vm.runInContext(readFileSync(script, 'utf8'), context, { filename: script });
const core = await vm.runInContext('Tolmira.CoreFromBytes', context)(readFileSync(wasmPath));

const Kind = { kPushButton: 0, kEdit: 1, kStatic: 2 };
const Style = {
  kTabStop: 1 << 0, kDefPushButton: 1 << 4, kEditRight: 1 << 5, kEditMultiLine: 1 << 7,
  kStaticCenter: 1 << 10, kStaticSunken: 1 << 12, kStaticNoPrefix: 1 << 13, kStaticIcon: 1 << 14,
};
const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// A caption's markup with its mnemonic letter underlined ("帧格式(&F)："), and the letter.
function Caption(text, noPrefix) {
  if (noPrefix) return { html: escape(text), key: '' };
  const at = text.search(/&[^&]/);
  const plain = (part) => escape(part.replaceAll('&&', '&'));
  if (at < 0) return { html: plain(text), key: '' };
  return { html: `${plain(text.slice(0, at))}<u>${escape(text[at + 1])}</u>${plain(text.slice(at + 2))}`,
           key: text[at + 1].toLowerCase() };
}

// Each single-line box is named by the caption on its row to the left of it.
function CaptionIndexOf(template, edit) {
  const middle = edit.y + edit.cy / 2;
  return template.controls.findIndex((c) => c !== edit && c.kind !== Kind.kEdit && c.x < edit.x &&
                                            c.y <= middle && middle <= c.y + c.cy);
}

function Control(template, control, index, texts) {
  const id = `t${template.id}-${index}`;
  const data = control.id > 0 ? ` data-id="${control.id}"` : '';
  const tab = control.kind !== Kind.kStatic && !(control.styles & Style.kTabStop) ? ' tabindex="-1"' : '';
  if (control.kind === Kind.kPushButton) {
    const { html, key } = Caption(control.text, false);
    // 退出 would end a program; a page has nothing to end.
    if (template.id === 102 && control.id === 2) return `<button type="button" class="control" id="${id}"${data} hidden>${html}</button>`;
    const classes = control.styles & Style.kDefPushButton ? 'control default' : 'control';
    return `<button type="button" class="${classes}" id="${id}"${data}${tab}${key ? ` accesskey="${key}"` : ''}>${html}</button>`;
  }
  if (control.kind === Kind.kEdit) {
    const value = escape(texts.get(control.id) ?? '');
    if (control.styles & Style.kEditMultiLine) {
      return `<textarea class="control" id="${id}"${data}${tab} spellcheck="false" aria-label="C 程序">${value}</textarea>`;
    }
    const caption = CaptionIndexOf(template, control);
    const label = caption >= 0 ? ` aria-labelledby="t${template.id}-${caption}"` : '';
    const right = control.styles & Style.kEditRight ? ' right' : '';
    return `<input type="text" class="control${right}" id="${id}"${data}${tab}${label} value="${value}" spellcheck="false" autocomplete="off">`;
  }
  if (control.styles & Style.kStaticIcon) return `<img class="control" id="${id}" src="tolmira.svg" alt="">`;
  const classes = ['control'];
  if (control.styles & Style.kStaticCenter) classes.push('centre');
  if (control.styles & Style.kStaticSunken) classes.push('sunken');
  return `<span class="${classes.join(' ')}" id="${id}"${data}>${Caption(control.text, control.styles & Style.kStaticNoPrefix).html}</span>`;
}

// Dialog units as CSS lengths: a quarter of --bx across, an eighth of --by down.
const across = (value) => `calc(var(--bx) * ${value} / 4)`;
const down = (value) => `calc(var(--by) * ${value} / 8)`;

function Surface(template, texts) {
  const css = [`#t${template.id} { width: ${across(template.cx)}; height: ${down(template.cy)}; }`];
  const html = template.controls.map((control, index) => {
    css.push(`#t${template.id}-${index} { left: ${across(control.x)}; top: ${down(control.y)}; ` +
             `width: ${across(control.cx)}; height: ${down(control.cy)}; }`);
    return Control(template, control, index, texts);
  });
  return { html: `<div class="surface" id="t${template.id}">\n${html.join('\n')}\n</div>`, css };
}

// The boxes as the calculator opens: the core's own Open.
core.Open();
const openTexts = new Map([1003, 1006, 1008, 1009, 1012].map((box) => [box, core.BoxText(box)]));
const calculator = core.Template(102);
const about = core.Template(100);
const table = core.Template(103);
const main = Surface(calculator, openTexts);
const aboutBox = Surface(about, new Map());
const tableLabels = table.controls.filter((c) => c.kind === Kind.kStatic && c.text).map((c) => Caption(c.text, false));
const tableButton = (id) => Caption(table.controls.find((c) => c.id === id).text, false).html;

let page = readFileSync(templatePath, 'utf8');
const fill = (marker, html) => {
  if (!page.includes(marker)) throw new Error(`${templatePath} has no ${marker}`);
  page = page.replaceAll(marker, html);
};
fill('@CALCULATOR_CAPTION@', escape(calculator.caption));
fill('@CALCULATOR@', main.html);
fill('@ABOUT_CAPTION@', escape(about.caption));
fill('@ABOUT@', aboutBox.html);
fill('@TABLE_CAPTION@', escape(table.caption));
tableLabels.forEach((label, i) => {
  fill(`@BUDGET_LABEL_${i}@`, label.html);
  fill(`@BUDGET_KEY_${i}@`, label.key);
});
fill('@TABLE_COPY@', tableButton(1022));
fill('@TABLE_CLOSE@', tableButton(2));

// Written whole, then put in place, so that a failed build leaves no half page behind.
for (const [name, text] of [['index.html', page], ['layout.css', `${main.css.join('\n')}\n${aboutBox.css.join('\n')}\n`]]) {
  writeFileSync(`${outDir}/${name}.tmp`, text);
  renameSync(`${outDir}/${name}.tmp`, `${outDir}/${name}`);
}
