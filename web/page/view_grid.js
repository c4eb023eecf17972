// A table element drawn from one of the core's table views (the bit-rate table's, the crystal
// planner's): the column captions, then each row's cells with the view's text, alignment,
// rating colour and tip, a rating's sign in a slot of its own at the cell's end so that the
// numbers above one another line up; the first cell of a row heads it.
'use strict';
(function (Tolmira) {
  // `rows` are lists of cells; `eachRow(tr, index)`, where given, marks a row further.
  Tolmira.DrawGrid = function (grid, view, rows, eachRow) {
    const head = document.createElement('tr');
    for (const column of view.columns) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = column.caption;
      cell.className = column.align;
      head.append(cell);
    }
    const body = document.createDocumentFragment();
    rows.forEach((cells, index) => {
      const row = document.createElement('tr');
      cells.forEach((value, i) => {
        const cell = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) cell.scope = 'row';
        if (value.sign) {
          // The whole text for a screen reader; the sign drawn apart.
          cell.setAttribute('aria-label', value.text);
          const plain = document.createElement('span');
          plain.textContent = value.plain;
          const sign = document.createElement('span');
          sign.className = 'sign';
          sign.textContent = value.sign;
          sign.setAttribute('aria-hidden', 'true');
          cell.append(plain, ' ', sign);
        } else {
          cell.textContent = value.text;
        }
        cell.className = view.columns[i].align;
        if (value.rating >= 0) {
          const [red, green, blue] = view.colours[value.rating];
          cell.style.backgroundColor = `rgb(${red}, ${green}, ${blue})`;
          cell.dataset.rating = String(value.rating);
        }
        if (value.tip) cell.title = value.tip;
        row.append(cell);
      });
      if (eachRow) eachRow(row, index);
      body.append(row);
    });
    grid.querySelector('thead').replaceChildren(head);
    grid.querySelector('tbody').replaceChildren(body);
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
