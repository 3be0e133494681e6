// The number of bytes a text takes in UTF-8, as the browser encodes it (a
// lone surrogate becomes U+FFFD, three bytes), counted without encoding it.
export function utf8Length(text) {
  let bytes = text.length;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c < 0x80) continue;
    if (c < 0x800) bytes += 1;
    else if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length &&
      text.charCodeAt(i + 1) >= 0xdc00 && text.charCodeAt(i + 1) <= 0xdfff) {
      bytes += 2;
      i += 1;
    } else bytes += 2;
  }
  return bytes;
}

// A body's UTF-8 text and its size in bytes, decoded chunk by chunk as the
// chunks arrive (a letter may be split between two chunks). A body that
// fails on its way fails the whole read.
export async function decodeStream(body) {
  const decoder = new TextDecoder();
  const reader = body.getReader();
  const texts = [];
  let bytes = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    bytes += value.byteLength;
    texts.push(decoder.decode(value, { stream: true }));
  }
  texts.push(decoder.decode());
  return { text: texts.join(''), bytes };
}
