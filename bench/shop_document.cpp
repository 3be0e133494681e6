/*
 * Builds a synthetic shop document of a requested size for benchmarks: a fixed header of settings
 * and empty lists, then generated sale records appended while they fit, then the closing brackets
 * and space padding up to the exact size.
 */
#include "shop_document.hpp"

#include <cstdio>

namespace {

// Formats sale `i` from counters alone, so the same `i` always gives the same record; for i = 3
// the yards are 4, rolls 3, rate 103.5, total 1003, paid 503 and due 500.
std::string saleRecord(std::size_t i) {
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        "{\"id\":\"sale-%zx-%05zu\",\"invoice\":\"INV-2025-%zu\",\"date\":\"2025-%02zu-%02zu\","
        "\"customerId\":\"c%zu\",\"customerName\":\"রহিম হার্ডওয়্যার %zu\",\"fabricId\":\"f%zu\","
        "\"fabricName\":\"জিআই পাইপ ১ ইঞ্চি\",\"yards\":%zu,\"rolls\":%zu,\"rate\":%zu.5,"
        "\"total\":%zu,\"paid\":%zu,\"due\":%zu,\"note\":\"নগদ ও বাকি\"}",
        i * 7919, i % 100000, 100 + i, 1 + i % 12, 1 + i % 28, i % 500, i, i % 300, 1 + i % 40,
        i % 5, 100 + i % 900, 1000 + i, 500 + i, 500);
    return buf;
}

}  // namespace

std::string makeShopDocument(std::size_t bytes) {
    std::string doc =
        "{\"version\":1,\"settings\":{\"shopName\":\"ভেস্কো হার্ডওয়্যার\",\"address\":\"বগুড়া সদর, "
        "রাজশাহী\",\"owner\":\"দোকান মালিক\",\"phone\":\"01711-000000\",\"lowStock\":10},"
        "\"godowns\":[],\"fabrics\":[],\"customers\":[],\"suppliers\":[],\"purchases\":[],"
        "\"payments\":[],\"expenses\":[],\"sales\":[";
    const std::string tail = "]}";
    for (std::size_t i = 0;; ++i) {
        std::string record = (i ? "," : "") + saleRecord(i);
        // A record is added only when it and the closing "]}" still fit, so the result never
        // exceeds `bytes` unless the header alone does; the gap left, shorter than one record,
        // becomes spaces.
        if (doc.size() + record.size() + tail.size() > bytes) break;
        doc += record;
    }
    doc += tail;
    if (doc.size() < bytes) doc.append(bytes - doc.size(), ' ');
    return doc;
}
