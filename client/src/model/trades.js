// The two kinds of trade, sale and purchase, and everything in which they
// differ: where their records, parties and party fields live, how a bill
// moves the stock, and what their forms and messages say. The forms, the
// recording of a bill and the returns all read this one table.

export const TRADES = {
  sale: {
    list: 'sales', key: 'saleId', parties: 'customers', partyId: 'customerId', party: 'customer',
    // Its return puts the units back into stock (`stockIn`), lowers the
    // party's `partyTotal`, and pays any rest back as a `refund` payment.
    partyTotal: 'totalBuy', refund: 'customerRefund', stockIn: true, verb: 'বিক্রি',
    // The bill: units leave the stock (checked against it first), the boxes
    // follow in proportion, each record keeps its cost, and the customer
    // keeps the day of the last purchase. Its invoice is offered for printing.
    rateKey: 'saleRate', idPrefix: 'S', invoicePrefix: 'INV', takesStock: true, boxes: false, offersInvoice: true,
    title: 'নতুন বিক্রয়', partyLabel: 'ক্রেতা', paidLabel: 'নগদ/পরিশোধ',
    needs: 'আগে ক্রেতা ও পণ্য স্টক যোগ করুন', wrong: 'সঠিক বিক্রয় তথ্য দিন',
  },
  purchase: {
    list: 'purchases', key: 'purchaseId', parties: 'suppliers', partyId: 'supplierId', party: 'supplier',
    partyTotal: 'totalPurchase', refund: 'supplierRefund', stockIn: false, verb: 'ক্রয়',
    // The bill: units and boxes come into the stock and the product's buy
    // rate becomes the rate paid.
    rateKey: 'buyRate', idPrefix: 'P', invoicePrefix: 'PUR', takesStock: false, boxes: true, offersInvoice: false,
    title: 'নতুন ক্রয়', partyLabel: 'সাপ্লায়ার', paidLabel: 'পরিশোধ',
    needs: 'আগে সাপ্লায়ার ও পণ্য স্টক যোগ করুন', wrong: 'সঠিক ক্রয় তথ্য দিন',
  },
};
