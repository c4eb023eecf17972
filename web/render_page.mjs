// Writes the page's markup and its layout from the core's own dialog templates, at build time:
// the calculator, the About box and the table's captions and inputs stand in index.html as plain
// elements, so that the boxes take input as soon as the page is parsed, before the module has
// loaded; layout.css places each control in dialog units of the page's font; resources.js holds
// the resource numbers the scripts name things by.
//   node render_page.mjs tolmira.wasm index.html.in wasi.js core.js OUT_DIR
import { readFileSync, writeFileSync, renameSync } from 'node:fs';
import vm from 'node:vm';

const [wasmPath, templatePath, wasiPath, corePath, outDir] = process.argv.slice(2);
const context = vm.createContext({ TextDecoder, TextEncoder, WebAssembly, console, Uint8Array, Uint16Array });
for (const script of [wasiPath, corePath]) vm.runInContext(readFileSync(script, 'utf8'), context, { filename: script });
const core = await vm.runInContext('Tolmira.CoreFromBytes', context)(readFileSync(wasmPath));

// A control's style, by the name the module gives it.
const has = (control, style) => control.styles.includes(style);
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

function Control(template, control, index, texts) {
  const id = `t${template.id}-${index}`;
  const data = control.id > 0 ? ` data-id="${control.id}"` : '';
  const tab = control.kind !== 'static' && !has(control, 'tabStop') ? ' tabindex="-1"' : '';
  const name = control.name ? ` aria-label="${escape(control.name)}"` : '';
  if (control.kind === 'pushButton') {
    const { html, key } = Caption(control.text, false);
    // 退出 would end a program; a page has nothing to end.
    if (template.id === resources.IDD_CALCULATOR_DIALOG && control.id === resources.IDCANCEL) {
      return `<button type="button" class="control" id="${id}"${data} hidden>${html}</button>`;
    }
    const classes = has(control, 'defPushButton') ? 'control default' : 'control';
    return `<button type="button" class="${classes}" id="${id}"${data}${tab}${key ? ` accesskey="${key}"` : ''}>${html}</button>`;
  }
  if (control.kind === 'edit') {
    const value = escape(texts.get(control.id) ?? '');
    if (has(control, 'editMultiLine')) {
      return `<textarea class="control" id="${id}"${data}${tab}${name} spellcheck="false">${value}</textarea>`;
    }
    const right = has(control, 'editRight') ? ' right' : '';
    return `<input type="text" class="control${right}" id="${id}"${data}${tab}${name} value="${value}" spellcheck="false" autocomplete="off">`;
  }
  if (has(control, 'staticIcon')) return `<img class="control" id="${id}" src="tolmira.svg" alt="">`;
  const classes = ['control'];
  if (has(control, 'staticCenter')) classes.push('centre');
  if (has(control, 'staticSunken')) classes.push('sunken');
  return `<span class="${classes.join(' ')}" id="${id}"${data}>${Caption(control.text, has(control, 'staticNoPrefix')).html}</span>`;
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

const resources = core.Resources();
// The boxes as the calculator opens: the core's own Open.
core.Open();
const boxes = ['IDC_CRYSTAL', 'IDC_BAUD', 'IDC_BRG', 'IDC_CLKDIV', 'IDC_CODE'].map((name) => resources[name]);
const openTexts = new Map(boxes.map((box) => [box, core.BoxText(box)]));
const calculator = core.Template(resources.IDD_CALCULATOR_DIALOG);
const about = core.Template(resources.IDD_ABOUTBOX);
const table = core.Template(resources.IDD_BAUD_TABLE);
const main = Surface(calculator, openTexts);
const aboutBox = Surface(about, new Map());
const tableButton = (id) => Caption(table.controls.find((c) => c.id === id).text, false).html;

// The table's budget: each input after its label, with the text the table's view starts from,
// as wide as the template has it.
const startTexts = core.TableOpen().budget;
const budgetCss = [];
const budget = table.controls.flatMap((control, index) => {
  if (control.kind !== 'edit') return [];
  const label = Caption(table.controls[index - 1].text, false);
  const which = table.controls.slice(0, index).filter((c) => c.kind === 'edit').length;
  budgetCss.push(`#table input[data-id="${control.id}"] { width: ${across(control.cx)}; }`);
  return [`<label><span>${label.html}</span><input type="text" data-id="${control.id}" value="${escape(startTexts[which])}" ` +
          `aria-label="${escape(control.name)}" spellcheck="false" autocomplete="off" accesskey="${label.key}"></label>`];
});

// The planner's inputs likewise, with the view's starting texts.
const planner = core.Template(resources.IDD_CRYSTAL_PLANNER);
const plannerStart = core.PlannerOpen().inputs;
const plannerEdits = planner.controls.filter((c) => c.kind === 'edit');
const plannerInputs = plannerEdits.map((control, which) => {
  const index = planner.controls.indexOf(control);
  const label = Caption(planner.controls[index - 1].text, false);
  budgetCss.push(`#planner input[data-id="${control.id}"] { width: ${across(control.cx)}; }`);
  return `<label><span>${label.html}</span><input type="text" data-id="${control.id}" value="${escape(plannerStart[which])}" ` +
         `aria-label="${escape(control.name)}" spellcheck="false" autocomplete="off" accesskey="${label.key}"></label>`;
});
const plannerText = (id) => Caption(planner.controls.find((c) => c.id === id).text, false).html;
const plannerExactLabel = planner.controls.find((c, i) => c.kind === 'static' && planner.controls[i + 1]?.id === resources.IDC_PLAN_EXACT);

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
fill('@BUDGET@', budget.join('\n'));
fill('@TABLE_COPY@', tableButton(resources.IDC_TABLE_COPY));
fill('@TABLE_CLOSE@', tableButton(resources.IDCANCEL));
fill('@PLANNER_CAPTION@', escape(planner.caption));
fill('@PLANNER_INPUTS@', plannerInputs.join('\n'));
fill('@PLANNER_EXACT_LABEL@', escape(plannerExactLabel.text));
fill('@PLANNER_USE@', plannerText(resources.IDOK));
fill('@PLANNER_CLOSE@', plannerText(resources.IDCANCEL));

// Written whole, then put in place, so that a failed build leaves no half page behind.
const layout = `${[...main.css, ...aboutBox.css, ...budgetCss].join('\n')}\n`;
// The numbers the scripts name controls and dialogs by, from the module, so that none is written
// in a script.
const numbers = `// Written when the page is built, from the core's resources.\n'use strict';\n` +
  `(globalThis.Tolmira = globalThis.Tolmira || {}).resources = Object.freeze(${JSON.stringify(resources)});\n`;
for (const [name, text] of [['index.html', page], ['layout.css', layout], ['resources.js', numbers]]) {
  writeFileSync(`${outDir}/${name}.tmp`, text);
  renameSync(`${outDir}/${name}.tmp`, `${outDir}/${name}`);
}
