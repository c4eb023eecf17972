// The dialog templates stand in the page as elements, written from the core's templates when the
// site is built and placed by layout.css in dialog units: a quarter of the font's average letter
// width across (--bx) and an eighth of its line height down (--by), as a dialog scales them to
// its own font. Here those units are measured from the page's font, and a surface's controls
// found by their ids.
'use strict';
(function (Tolmira) {
  // The dialog base units of an element's font, in CSS pixels.
  Tolmira.BaseUnits = function (element) {
    const style = getComputedStyle(element);
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${style.fontSize} ${style.fontFamily}`;
    const alphabet = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz').width;
    const metrics = context.measureText('中Ag');
    return { x: (alphabet / 26 + 1) / 2, y: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent };
  };

  Tolmira.ApplyBaseUnits = function () {
    const units = Tolmira.BaseUnits(document.documentElement);
    document.documentElement.style.setProperty('--bx', `${units.x}px`);
    document.documentElement.style.setProperty('--by', `${units.y}px`);
    return units;
  };

  // The controls of a template's surface: by control id, and in template order.
  Tolmira.Adopt = function (template, surface) {
    const made = template.controls.map((control, index) => ({
      control, element: surface.querySelector(`#t${template.id}-${index}`),
    }));
    const elements = new Map(made.filter((m) => m.control.id > 0).map((m) => [m.control.id, m.element]));
    return { elements, made, surface };
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
