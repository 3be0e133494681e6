// The form dialog, its fields, and the record operations behind it.

import { $, toast } from '../core/dom.js';
import { errText, esc, uid } from '../core/helpers.js';
import { recordWithId, upsert } from '../model/records.js';
import { halted } from '../storage/halts.js';
import { commit, savedToast } from '../storage/store.js';
import { renderPage } from './frame.js';

let fieldSeq = 0;
let modalSeq = 0;

// One labelled input; every input is required, number inputs take any
// fraction. `after` is markup placed under the input, inside its box.
export function field(label, name, value = '', type = 'text', cls = '', after = '') {
  const id = `fld${++fieldSeq}`;
  const step = type === 'number' ? ' step="any"' : '';
  return `<div class="field${cls ? ` ${cls}` : ''}"><label for="${id}">${label}</label>` +
    `<input id="${id}" name="${name}" type="${type}" value="${esc(value)}"${step} required>${after}</div>`;
}

// One labelled list. An option is a text, which the entry shows and submits,
// or a pair [value, text]: the entry shows the text and submits the value
// (the lists of parties and products submit the record's id). The entry
// whose value is exactly `value` starts selected.
export function selectField(label, name, options, value, cls = '') {
  const id = `fld${++fieldSeq}`;
  const entries = (options || []).map((option) => {
    const [optionValue, text] = Array.isArray(option) ? option : [option, option];
    return `<option value="${esc(optionValue)}"${optionValue === value ? ' selected' : ''}>${esc(text)}</option>`;
  }).join('');
  return `<div class="field${cls ? ` ${cls}` : ''}"><label for="${id}">${label}</label>` +
    `<select id="${id}" name="${name}">${entries}</select></div>`;
}

// While the form dialog is open the window behind it is hidden from
// assistive technology, so that only the dialog's controls are offered.
export function hideModal() {
  $('#modal').classList.add('hidden');
  $('#appWindow').removeAttribute('aria-hidden');
}

// Opens the form dialog. On submit `onSubmit(formData)` changes `state` (it
// may refuse by throwing an error with a Bengali message), then the document
// is saved. One submission at a time: the submit button stays disabled while
// the save is under way. A refusal or a failed save leaves the dialog open
// with the entries and `state` as it was before. `saved`, when given, runs
// once the change is saved and the dialog has closed. `options`: `submitText`
// for the submit button (else "সংরক্ষণ"), `commit` for commit()'s options,
// `after` to run after a successful save in place of the redraw, `doneText`
// for its toast (else "তথ্য সংরক্ষণ হয়েছে"), and `ask(formData)`, a question
// put once before the change runs: when it gives false nothing runs and the
// dialog stays as it is.
export function modal(title, body, onSubmit, saved, options = {}) {
  const seq = ++modalSeq;
  const form = $('#modalForm');
  const submit = $('button[type="submit"]', form);
  $('#modalTitle').textContent = title;
  submit.textContent = options.submitText || 'সংরক্ষণ';
  $('#modalBody').innerHTML = `<div class="formgrid">${body}</div>`;
  submit.disabled = Boolean(halted());
  $('#modal').classList.remove('hidden');
  $('#appWindow').setAttribute('aria-hidden', 'true');
  form.onsubmit = async (event) => {
    event.preventDefault();
    if (submit.disabled) return;
    submit.disabled = true;
    const data = new FormData(form);
    if (options.ask && !options.ask(data)) {
      submit.disabled = Boolean(halted());
      return;
    }
    const ok = await commitAndShow(() => onSubmit(data), options.doneText || 'তথ্য সংরক্ষণ হয়েছে', {
      commit: options.commit,
      after: () => {
        if (seq === modalSeq) {
          submit.disabled = false;
          hideModal();
        }
        (options.after || renderPage)();
      },
    });
    if (!ok) {
      if (seq === modalSeq) submit.disabled = Boolean(halted());
      return;
    }
    if (saved) saved();
  };
}

// The one way a control saves a change and says so: `change` runs through
// commit() (with `options.commit`); once it is saved, `options.after(merged)`
// runs (by default the redraw of the current page) and the toast `done`
// confirms it. A refusal or a failed save shows an error toast instead, whose
// text `options.failure(error)` gives. Gives whether the change was saved.
export async function commitAndShow(change, done, options = {}) {
  const { after = renderPage, failure = errText } = options;
  let merged;
  try {
    merged = await commit(change, options.commit);
  } catch (error) {
    toast(failure(error), true);
    return false;
  }
  after(merged);
  // A wholesale replacement keeps nothing of another window's change: its
  // toast says only what it did.
  savedToast(done, merged && !(options.commit && options.commit.restore));
  return true;
}

// Escape closes the dialog as its close button does: nothing is saved.
export function closeModalOnEscape(event) {
  if (event.key !== 'Escape' || $('#modal').classList.contains('hidden')) return;
  event.preventDefault();
  hideModal();
}

// The add/edit dialog of a store, product, party or expense, titled
// `titles[0]` for a new record and `titles[1]` for a stored one.
// `fields(start)` gives the form's markup from the starting record,
// `read(data)` the values the form writes. On submit the record is the
// current stored one (looked up by id again, since a failed save replaces the
// document) or the new record's defaults, with the form's values laid over
// it; a new record gets `uid(prefix)`. Fields the form does not show stay.
export function ledgerRecordForm(key, prefix, id, titles, defaults, fields, read) {
  const stored = id === undefined ? undefined : recordWithId(key, id);
  const start = stored || defaults;
  modal(stored ? titles[1] : titles[0], fields(start), (data) => {
    const base = stored ? recordWithId(key, id) || stored : start;
    upsert(key, { id: stored ? base.id : uid(prefix), ...base, ...read(data) });
  });
}
