// Who is on duty at the counter in this page's session (a reload asks
// again), and the watch that every change of the books passes through while
// people are in force: what the person on duty may not do is refused, what
// needs the owner asks for the owner's PIN on the spot, and what was done
// goes into the activity list with the records' stamps.

import { today } from '../core/dates.js';
import { activityEntries, anyChange, appendActivity, changesSince, snapshot, stampRecords } from '../model/activity.js';
import { state } from '../model/document.js';
import { ACTION_TEXT, actionsNeeded, peopleInForce, personWithId, roleName, verdict } from '../model/people.js';

let dutyId = null;

export function setDuty(id) {
  dutyId = id;
}

// The person on duty, as the current books know them; null when nobody is.
export function dutyPerson() {
  return dutyId === null ? null : personWithId(state(), dutyId);
}

// How the owner's PIN is asked for on the spot: `ask(texts)` gives the
// owner who approved, or null. The page sets it (ui/pin-pad.js).
let askOwner = async () => null;

export function askOwnerWith(ask) {
  askOwner = ask;
}

// Before a change: what the books hold, when anyone's doings are recorded
// (people in force, or the owner setting the first PIN while on duty).
export function watchBegin() {
  const doc = state();
  if (!peopleInForce(doc) && dutyId === null) return null;
  return { snap: snapshot(doc), person: dutyPerson() };
}

// After a change (and before its save): the person on duty may do it, or
// the owner approves it, or it is refused with the reason; then the records
// get their stamps and the activity list its entries. `approval` is kept
// for one operation, so that a change run again on another window's save is
// not asked about twice.
export async function watchEnd(watch, options = {}, approval = {}) {
  if (!watch) return;
  const doc = state();
  const changes = changesSince(watch.snap, doc, options);
  if (!anyChange(changes)) return;
  const person = watch.person || dutyPerson();
  if (!person) {
    // Nobody on duty and nobody's PIN in force: the books are open to all.
    if (!peopleInForce(doc)) return;
    throw new Error('আগে পিন দিয়ে কাজ শুরু করুন');
  }
  const { refused, ask } = verdict(person.role, actionsNeeded(changes, doc, today()));
  if (refused.length) {
    throw new Error(`${roleName(person.role)} এটি করতে পারেন না: ${refused.map((a) => ACTION_TEXT[a]).join(', ')}`);
  }
  if (ask.length && !approval.owner) {
    const owner = await askOwner(ask.map((a) => ACTION_TEXT[a]));
    if (!owner) throw new Error(`মালিকের পিন ছাড়া এটি করা যায় না: ${ask.map((a) => ACTION_TEXT[a]).join(', ')}`);
    approval.owner = { id: owner.id, name: owner.name };
  }
  const now = new Date();
  stampRecords(changes, person, now);
  const entries = activityEntries(changes, person, now);
  if (ask.length) for (const entry of entries) entry.approvedBy = approval.owner.id;
  appendActivity(doc, entries);
}
