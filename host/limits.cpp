/*
 * Defines the one Limits value the server reads. The VESKO_SHORT_LIMITS build gets second-scale
 * deadlines, 1 MiB bodies and small caps. Otherwise the longer deadlines and larger caps below
 * apply.
 */
#include "limits.hpp"

using std::chrono::milliseconds;

// In the order of Limits: idle, header, bodyStall, bodyAtLeast, bodyRate,
// answerUnread, bodyLimit, connections, uploads, uploadMemory.
#ifdef VESKO_SHORT_LIMITS
const Limits kLimits{milliseconds(3000),
                     milliseconds(1500),
                     milliseconds(1000),
                     milliseconds(3000),
                     1u << 20,
                     milliseconds(1500),
                     1u << 20,
                     40,
                     4,
                     4u << 20};
#else
// With a body rate of 1u << 20 (1 MiB a second), a 256 MiB body may take 256 seconds, well past
// bodyAtLeast's 60 seconds. uploadMemory 32u << 20 is 32 MiB.
const Limits kLimits{milliseconds(60000),
                     milliseconds(10000),
                     milliseconds(15000),
                     milliseconds(60000),
                     1u << 20,
                     milliseconds(30000),
                     kBodyLimit,
                     1024,
                     16,
                     32u << 20};
#endif
