// Product labels: the products page's "লেবেল প্রিন্ট" asks how many labels
// of each product, then prints them on A4 label sheets (3 × 8 labels of
// 70 × 37 mm), each with the shop's name, the product's name, its sale rate
// and its code as a Code 128 barcode.

import JsBarcode from 'jsbarcode';
import { money } from '../core/digits.js';
import { $, $$, toast } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { state } from '../model/document.js';
import { LABELS_ACROSS, LABELS_DOWN, barcodeText, labelSheets, labelsFor } from '../model/label-sheets.js';
import { choosable } from '../model/records.js';
import { hideModal, modal } from '../ui/dialog.js';

// The code drawn as an SVG barcode, with the code written under it.
function barcodeSvg(code) {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  JsBarcode(svg, code, { format: 'CODE128', height: 38, width: 1.5, margin: 0, fontSize: 13, textMargin: 1 });
  svg.setAttribute('class', 'barcode');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', code);
  return svg.outerHTML;
}

// The label sheets as one page: @page A4 without margins, each sheet a grid
// that fills it.
function labelPage(labels) {
  const shop = state().settings.businessName;
  const barcodes = new Map();
  const label = ({ product, code }) => {
    if (!barcodes.has(code)) barcodes.set(code, barcodeSvg(code));
    return `<div class="label"><div class="shop">${esc(shop)}</div><div class="name">${esc(product.name)}</div>` +
      `<div class="rate">${money(product.saleRate)}</div>${barcodes.get(code)}</div>`;
  };
  const sheets = labelSheets(labels).map((sheet) => `<section class="sheet">${sheet.map(label).join('')}</section>`).join('');
  return `<!doctype html><html><head><meta charset="utf-8"><title>লেবেল</title><style>${LABEL_STYLE}</style></head>` +
    `<body>${sheets}<script>print()</script></body></html>`;
}

const LABEL_STYLE = '@page{size:A4;margin:0}' +
  'html,body{margin:0;padding:0;background:#fff;color:#000;font-family:Arial,sans-serif}' +
  `.sheet{width:210mm;height:296mm;display:grid;grid-template-columns:repeat(${LABELS_ACROSS},70mm);` +
  `grid-template-rows:repeat(${LABELS_DOWN},37mm);page-break-after:always;break-after:page;overflow:hidden}` +
  '.sheet:last-child{page-break-after:auto;break-after:auto}' +
  '.label{box-sizing:border-box;width:70mm;height:37mm;padding:2mm 3mm;overflow:hidden;display:flex;flex-direction:column;' +
  'align-items:center;text-align:center;gap:0.4mm}' +
  '.shop{font-size:8pt}.name{font-size:9.5pt;font-weight:bold;line-height:1.15;max-height:2.3em;overflow:hidden}' +
  '.rate{font-size:11pt;font-weight:bold}.barcode{display:block;max-width:64mm;height:15mm;margin-top:auto}' +
  '@media screen{body{background:#ddd}.sheet{background:#fff;margin:10px auto;outline:1px solid #999}' +
  '.label{outline:1px dashed #ccc}}';

function printLabels(labels) {
  const win = window.open('', '_blank', 'width=820,height=900');
  if (!win) {
    toast('লেবেল উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন', true);
    return;
  }
  win.document.open();
  win.document.write(labelPage(labels));
  win.document.close();
}

// One product's row in the dialog: its name and code, and how many labels;
// a product without a code a barcode can carry gets no box, but says why.
function choiceRow(p) {
  const name = `${esc(p.name)} <span class="small mono">${esc(p.code || '')}</span>`;
  const count = barcodeText(p)
    ? `<input type="number" min="0" step="1" value="0" name="labels" data-product="${esc(p.id)}" aria-label="${esc(p.name)}: লেবেলের সংখ্যা">`
    : '<span class="small">কোড নেই বা বারকোডে হয় না: লেবেল হবে না</span>';
  return `<tr data-label-row><td>${name}</td><td>${money(p.saleRate)}</td><td>${count}</td></tr>`;
}

// The dialog: every product offered, with a search box that narrows the
// rows; printing asks for at least one label.
export function labelForm() {
  const products = choosable(state().fabrics);
  modal('লেবেল প্রিন্ট',
    '<div class="field full"><label for="labelSearch">খুঁজুন</label>' +
      '<input id="labelSearch" type="search" autocomplete="off" placeholder="নাম বা কোড"></div>' +
      '<div class="full tablewrap label-choice"><table><thead><tr><th>পণ্য</th><th>বিক্রয় দর</th><th>লেবেল</th></tr></thead>' +
      `<tbody>${products.map(choiceRow).join('')}</tbody></table></div>`,
    () => {}, undefined, {
      submitText: 'প্রিন্ট',
      choose: () => {
        const byId = new Map(products.map((p) => [String(p.id), p]));
        const counts = $$('input[name="labels"]', $('#modalBody')).map((input) => [byId.get(input.dataset.product), input.value]);
        const { labels } = labelsFor(counts);
        if (!labels.length) {
          toast('অন্তত একটি পণ্যের লেবেলের সংখ্যা দিন', true);
          return;
        }
        hideModal();
        printLabels(labels);
      },
    });
  const rows = $$('[data-label-row]', $('#modalBody'));
  $('#labelSearch').oninput = (event) => {
    const words = event.target.value.toLowerCase().split(/\s+/).filter(Boolean);
    for (const row of rows) row.hidden = !words.every((w) => row.textContent.toLowerCase().includes(w));
  };
}
