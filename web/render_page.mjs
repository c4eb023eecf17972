// Writes the page's markup and its layout from the core's own dialog templates and its list of
// windows, at build time: the calculator, the About box and a section for each other window of
// the list stand in index.html as plain elements, so that the boxes take input as soon as the page is parsed, before the module has
// loaded; layout.css places each control in dialog units of the page's font; resources.js holds
// the resource numbers the scripts name things by, the calculator's template and the help contexts.
// It reads them from the layout module, the page's interface with the templates beside it.
//   node render_page.mjs tolmira_layout.wasm index.html.in wasi.js core.js OUT_DIR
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
const main = Surface(calculator, openTexts);
const aboutBox = Surface(about, new Map());
const windows = core.Windows();
const sectionCss = [];

// A window of the list with a view in the core, as a section below the calculator: its
// template's controls in their order, each label with the input after it (at the width the
// template gives it and the text the view starts from), the labels and the note the view fills,
// each list as a grid, the buttons in a row at the end.
function Section(entry) {
  const template = core.Template(entry.template);
  const view = core.WindowOpen(entry.template);
  core.WindowClose();
  const starting = new Map(view.inputs.map((input) => [input.control, input]));
  const parts = [];
  const buttons = [];
  let inputs = [];
  let inputsRow = null;  // the template's row the inputs gathered stand on: a paragraph a row
  const endInputs = () => {
    if (inputs.length) parts.push(`<p class="inputs">\n${inputs.join('\n')}\n</p>`);
    inputs = [];
  };
  const isInput = (control) => control?.kind === 'edit' || control?.kind === 'dropDown';
  template.controls.forEach((control, index) => {
    const next = template.controls[index + 1];
    if (control.kind === 'static' && control.id < 0 && isInput(next)) return;  // its input's label
    if (isInput(control)) {
      if (control.y !== inputsRow) endInputs();
      inputsRow = control.y;
      const label = Caption(template.controls[index - 1].text, false);
      const tag = control.kind === 'edit' ? 'input' : 'select';
      sectionCss.push(`#${entry.key} ${tag}[data-id="${control.id}"] { width: ${across(control.cx)}; }`);
      const input = starting.get(control.id);
      const shared = input.shared ? ' data-shared="true"' : '';
      const common = `data-id="${control.id}" data-key="${input.key}"${shared} aria-label="${escape(control.name)}" ` +
                     `accesskey="${label.key}"`;
      if (control.kind === 'dropDown') {
        const options = input.choices.map((c) => `<option value="${escape(c.name)}"${c.name === input.text ? ' selected' : ''}>` +
                                                  `${escape(c.caption)}</option>`);
        inputs.push(`<label><span>${label.html}</span><select ${common}>${options.join('')}</select></label>`);
        return;
      }
      inputs.push(`<label><span>${label.html}</span><input type="text" ${common} value="${escape(input.text)}" ` +
                  `maxlength="${view.inputLimit}" spellcheck="false" autocomplete="off"></label>`);
      return;
    }
    endInputs();
    inputsRow = null;
    if (control.kind === 'static') {
      if (control.id === view.noteControl) {
        parts.push(`<p class="note" id="${entry.key}-note" data-id="${control.id}" role="status" aria-live="polite"></p>`);
      } else if (control.id > 0) {
        parts.push(`<p class="label" data-id="${control.id}"></p>`);
      } else {
        parts.push(`<p class="label">${Caption(control.text, has(control, 'staticNoPrefix')).html}</p>`);
      }
    } else if (control.kind === 'picture') {
      parts.push(`<div class="picture" data-id="${control.id}" role="img" tabindex="0"></div>`);
    } else if (control.kind === 'listView') {
      parts.push(`<div class="grid"><table data-id="${control.id}" role="grid" tabindex="0" ` +
                 `aria-labelledby="${entry.key}-caption"><thead></thead><tbody></tbody></table></div>`);
    } else if (control.kind === 'pushButton') {
      const { html, key } = Caption(control.text, false);
      const role = control.id === resources.IDOK ? 'use' : control.id === resources.IDCANCEL ? 'close'
        : control.id === view.copyControl ? 'copy' : '';
      const classes = [role, has(control, 'defPushButton') ? 'default' : ''].filter(Boolean).join(' ');
      // A button that opens another window for the chosen row (the table's 帧时序) names it.
      const opener = view.buttons.find((b) => b.control === control.id && b.action === 'open');
      const opens = opener ? ` data-opens="${opener.opens}"` : '';
      const access = key ? ` accesskey="${key}"` : '';
      buttons.push(`<button type="button" class="${classes}" data-id="${control.id}"${opens}${access}>${html}</button>`);
    }
  });
  endInputs();
  return `<section id="${entry.key}" class="window" data-template="${entry.template}" hidden ` +
         `aria-labelledby="${entry.key}-caption">\n<h2 id="${entry.key}-caption">${escape(template.caption)}</h2>\n` +
         `${parts.join('\n')}\n<p class="actions">${buttons.join(' ')}\n<span class="copied" role="status"></span></p>\n` +
         `</section>`;
}

// The calculator's openers, one for each of the list of windows: About a link as before, the
// others buttons that open their section.
const openers = windows.map((entry) => entry.template === resources.IDD_ABOUTBOX
  ? `<a href="#" id="open-about" data-window="${entry.key}">${escape(entry.caption)}</a>`
  : `<button type="button" data-window="${entry.key}">${escape(entry.caption)}</button>`);
// And the window menu's other entries, each a button by its text without the access letter.
for (const entry of core.MenuCommands()) {
  openers.push(`<button type="button" data-command="${entry.command}">${escape(entry.menu.replace(/\(&.\)/, ''))}</button>`);
}
const sections = windows.filter((entry) => entry.template !== resources.IDD_ABOUTBOX).map(Section);

let page = readFileSync(templatePath, 'utf8');
const fill = (marker, html) => {
  if (!page.includes(marker)) throw new Error(`${templatePath} has no ${marker}`);
  page = page.replaceAll(marker, html);
};
fill('@CALCULATOR_CAPTION@', escape(calculator.caption));
fill('@CALCULATOR@', main.html);
fill('@ABOUT_CAPTION@', escape(about.caption));
fill('@ABOUT@', aboutBox.html);
fill('@OPENERS@', openers.join('\n'));
fill('@WINDOWS@', sections.join('\n'));

// Written whole, then put in place, so that a failed build leaves no half page behind.
const layout = `${[...main.css, ...aboutBox.css, ...sectionCss].join('\n')}\n`;
// The numbers the scripts name controls and dialogs by, from the module, so that none is written
// in a script.
const helpContexts = Object.fromEntries(Object.entries(resources).filter(([name]) => name.startsWith('IDD_'))
  .map(([, id]) => [id, core.Template(id).help]));
const numbers = `// Written when the page is built, from the core's resources.\n'use strict';\n` +
  `(globalThis.Tolmira = globalThis.Tolmira || {}).resources = Object.freeze(${JSON.stringify(resources)});\n` +
  `// The calculator's template, which the page lays the calculator out by as its width changes, and\n` +
  `// each template's help context by its number.\n` +
  `Tolmira.calculatorTemplate = Object.freeze(${JSON.stringify(calculator)});\n` +
  `Tolmira.helpContexts = Object.freeze(${JSON.stringify(helpContexts)});\n`;
for (const [name, text] of [['index.html', page], ['layout.css', layout], ['resources.js', numbers]]) {
  writeFileSync(`${outDir}/${name}.tmp`, text);
  renameSync(`${outDir}/${name}.tmp`, `${outDir}/${name}`);
}
