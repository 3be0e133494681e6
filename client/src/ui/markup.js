// Markup shared by the pages: stat cards, tables, report lines, row buttons,
// and a text handed to the browser as a download.

import { money } from '../core/digits.js';
import { $$ } from '../core/dom.js';
import { num, toPaisa } from '../core/numbers.js';

// One stat card. Label, value and sub-line are markup; the bar is decoration
// (always 78 % wide), only its colour differs.
export function stat(label, value, sub, color, needs = '') {
  return `<div class="card stat"${needs ? ` data-needs="${needs}"` : ''}><div class="label">${label}</div><div class="value">${value}</div>` +
    `<div class="sub">${sub}</div><div class="bar"><i style="width:78%;background:${color || 'var(--purple)'}"></i></div></div>`;
}

// A table of records: the headings, then the rows' markup as given.
export function ledgerTable(heads, rows) {
  return `<table><thead><tr>${heads.map((h) => `<th>${h}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>`;
}

// Each cell of the tables under `root` carries its column's heading as
// `data-label`, so that a narrow screen can lay each row out as a card of
// labelled figures. Rows labelled once are passed over.
// A column headed "অ্যাকশন", or with no heading, holds the row's buttons:
// its heading is marked `data-actions`, and paper leaves it off.
export function labelCells(root) {
  for (const table of $$('table', root)) {
    // A table's frame scrolls: the keyboard reaches it, to scroll it too.
    const frame = table.closest('.tablewrap');
    if (frame && !frame.hasAttribute('tabindex')) frame.tabIndex = 0;
    const headCells = $$('thead th', table);
    const heads = headCells.map((th) => th.textContent.trim());
    if (!heads.length) continue;
    headCells.forEach((th, i) => {
      if (heads[i] === 'অ্যাকশন' || heads[i] === '') th.dataset.actions = '';
    });
    for (const row of $$('tbody tr:not([data-labelled])', table)) {
      let column = 0;
      for (const cell of row.cells) {
        if (cell.tagName === 'TD' && !cell.hasAttribute('data-label')) cell.dataset.label = heads[column] || '';
        column += cell.colSpan || 1;
      }
      row.dataset.labelled = '';
    }
  }
}

// Binds every element carrying the data attribute `attr` to `action(its value)`.
export function bindRowButtons(el, attr, action) {
  const key = attr.replace(/-([a-z])/g, (_, c) => c.toUpperCase());
  for (const button of $$(`[data-${attr}]`, el)) button.onclick = () => action(button.dataset[key]);
}

// The colour of a figure that the page colours: `color`, or red when the
// figure, to the paisa, is below zero.
export function figureColor(value, color) {
  return toPaisa(value) < 0 ? 'var(--red)' : color;
}

// A due in its table cell: gold while anything is owed, green at zero, red
// below zero (the shop owes the party).
export function dueCell(due) {
  return `<td style="color:${figureColor(due, num(due) !== 0 ? 'var(--gold)' : 'var(--green)')}">${money(due)}</td>`;
}

// One line of a summary card: the text at the left, the value in bold at the right.
export function reportLine(text, value, color) {
  return `<div class="reportline"><span>${text}</span><b${color ? ` style="color:${color}"` : ''}>${value}</b></div>`;
}

export function reportCard(heading, lines, needs = '') {
  return `<div class="card"${needs ? ` data-needs="${needs}"` : ''}><h3>${heading}</h3>${lines}</div>`;
}

// Hands a text to the browser as a download of a file with this name and
// type, through a temporary object link that is let go once it has started.
export function downloadText(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
