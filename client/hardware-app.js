// Vesko Hardware Shop: the client's one script, built from client/src by
// scripts/build-client.mjs. Do not edit: change the modules and build again.
'use strict';
(() => {
  var __create = Object.create;
  var __defProp = Object.defineProperty;
  var __getOwnPropDesc = Object.getOwnPropertyDescriptor;
  var __getOwnPropNames = Object.getOwnPropertyNames;
  var __getProtoOf = Object.getPrototypeOf;
  var __hasOwnProp = Object.prototype.hasOwnProperty;
  var __commonJS = (cb, mod) => function __require() {
    try {
      return mod || (0, cb[__getOwnPropNames(cb)[0]])((mod = { exports: {} }).exports, mod), mod.exports;
    } catch (e) {
      throw mod = 0, e;
    }
  };
  var __copyProps = (to, from, except, desc) => {
    if (from && typeof from === "object" || typeof from === "function") {
      for (let key of __getOwnPropNames(from))
        if (!__hasOwnProp.call(to, key) && key !== except)
          __defProp(to, key, { get: () => from[key], enumerable: !(desc = __getOwnPropDesc(from, key)) || desc.enumerable });
    }
    return to;
  };
  var __toESM = (mod, isNodeMode, target) => (target = mod != null ? __create(__getProtoOf(mod)) : {}, __copyProps(
    // If the importer is in node compatibility mode or this is not an ESM
    // file that has been converted to a CommonJS file using a Babel-
    // compatible transform (i.e. "__esModule" has not been set), then set
    // "default" to the CommonJS "module.exports" for node compatibility.
    isNodeMode || !mod || !mod.__esModule ? __defProp(target, "default", { value: mod, enumerable: true }) : target,
    mod
  ));

  // node_modules/papaparse/papaparse.min.js
  var require_papaparse_min = __commonJS({
    "node_modules/papaparse/papaparse.min.js"(exports, module) {
      ((e, t) => {
        "function" == typeof define && define.amd ? define([], t) : "object" == typeof module && "undefined" != typeof exports ? module.exports = t() : e.Papa = t();
      })(exports, function r() {
        var n = "undefined" != typeof self ? self : "undefined" != typeof window ? window : void 0 !== n ? n : {};
        var s = !n.document && !!n.postMessage, a = n.IS_PAPA_WORKER || false, o = {}, h = 0, w = {};
        function q(e) {
          return 65279 === e.charCodeAt(0) ? e.slice(1) : e;
        }
        function u(e) {
          this._handle = null, this._finished = false, this._completed = false, this._halted = false, this._input = null, this._baseIndex = 0, this._partialLine = "", this._rowCount = 0, this._start = 0, this._nextChunk = null, this.isFirstChunk = true, this._completeResults = { data: [], errors: [], meta: {} }, function(e2) {
            var t = E(e2);
            t.chunkSize = parseInt(t.chunkSize), e2.step || e2.chunk || (t.chunkSize = null);
            this._handle = new i(t), (this._handle.streamer = this)._config = t;
          }.call(this, e), this.parseChunk = function(t, e2) {
            var i2 = parseInt(this._config.skipFirstNLines) || 0;
            if (this.isFirstChunk && 0 < i2) {
              let e3 = this._config.newline;
              e3 || (r2 = this._config.quoteChar || '"', e3 = this._handle.guessLineEndings(t, r2)), t = [...t.split(e3).slice(i2)].join(e3);
            }
            this.isFirstChunk && U(this._config.beforeFirstChunk) && void 0 !== (r2 = this._config.beforeFirstChunk(t)) && (t = r2), this.isFirstChunk = false, this._halted = false;
            var i2 = this._partialLine + t, r2 = (this._partialLine = "", this._handle.parse(i2, this._baseIndex, !this._finished));
            if (!this._handle.paused() && !this._handle.aborted()) {
              t = r2.meta.cursor, i2 = (this._finished || (this._partialLine = i2.substring(t - this._baseIndex), this._baseIndex = t), r2 && r2.data && (this._rowCount += r2.data.length), this._finished || this._config.preview && this._rowCount >= this._config.preview);
              if (a) n.postMessage({ results: r2, workerId: w.WORKER_ID, finished: i2 });
              else if (U(this._config.chunk) && !e2) {
                if (this._config.chunk(r2, this._handle), this._handle.paused() || this._handle.aborted()) return void (this._halted = true);
                this._completeResults = r2 = void 0;
              }
              return this._config.step || this._config.chunk || (this._completeResults.data = this._completeResults.data.concat(r2.data), this._completeResults.errors = this._completeResults.errors.concat(r2.errors), this._completeResults.meta = r2.meta), this._completed || !i2 || !U(this._config.complete) || r2 && r2.meta.aborted || (this._config.complete(this._completeResults, this._input), this._completed = true), i2 || r2 && r2.meta.paused || this._nextChunk(), r2;
            }
            this._halted = true;
          }, this._sendError = function(e2) {
            U(this._config.error) ? this._config.error(e2) : a && this._config.error && n.postMessage({ workerId: w.WORKER_ID, error: e2, finished: false });
          };
        }
        function d(e) {
          var r2;
          (e = e || {}).chunkSize || (e.chunkSize = w.RemoteChunkSize), u.call(this, e), this._nextChunk = s ? function() {
            this._readChunk(), this._chunkLoaded();
          } : function() {
            this._readChunk();
          }, this.stream = function(e2) {
            this._input = e2, this._nextChunk();
          }, this._readChunk = function() {
            if (this._finished) this._chunkLoaded();
            else {
              if (r2 = new XMLHttpRequest(), this._config.withCredentials && (r2.withCredentials = this._config.withCredentials), s || (r2.onload = m(this._chunkLoaded, this), r2.onerror = m(this._chunkError, this)), r2.ontimeout = m(this._chunkTimeout, this), r2.open(this._config.downloadRequestBody ? "POST" : "GET", this._input, !s), this._config.downloadTimeout && !s && (r2.timeout = this._config.downloadTimeout), this._config.downloadRequestHeaders) {
                var e2, t = this._config.downloadRequestHeaders;
                for (e2 in t) r2.setRequestHeader(e2, t[e2]);
              }
              var i2;
              this._config.chunkSize && (i2 = this._start + this._config.chunkSize - 1, r2.setRequestHeader("Range", "bytes=" + this._start + "-" + i2));
              try {
                r2.send(this._config.downloadRequestBody);
              } catch (e3) {
                this._chunkError(e3.message);
              }
              s && 0 === r2.status && this._chunkError();
            }
          }, this._chunkLoaded = function() {
            4 === r2.readyState && (r2.status < 200 || 400 <= r2.status ? this._chunkError() : (this._start += this._config.chunkSize || r2.responseText.length, this._finished = !this._config.chunkSize || this._start >= ((e2) => null !== (e2 = e2.getResponseHeader("Content-Range")) ? parseInt(e2.substring(e2.lastIndexOf("/") + 1)) : -1)(r2), this.parseChunk(r2.responseText)));
          }, this._chunkError = function(e2) {
            e2 = r2.statusText || e2;
            this._sendError(new Error(e2));
          }, this._chunkTimeout = function() {
            this._chunkError("Request timed out after " + this._config.downloadTimeout + "ms");
          };
        }
        function l(e) {
          (e = e || {}).chunkSize || (e.chunkSize = w.LocalChunkSize), u.call(this, e);
          var i2, r2, n2 = "undefined" != typeof FileReader;
          this.stream = function(e2) {
            this._input = e2, r2 = e2.slice || e2.webkitSlice || e2.mozSlice, n2 ? ((i2 = new FileReader()).onload = m(this._chunkLoaded, this), i2.onerror = m(this._chunkError, this)) : i2 = new FileReaderSync(), this._nextChunk();
          }, this._nextChunk = function() {
            this._finished || this._config.preview && !(this._rowCount < this._config.preview) || this._readChunk();
          }, this._readChunk = function() {
            var e2 = this._input, t = (this._config.chunkSize && (t = Math.min(this._start + this._config.chunkSize, this._input.size), e2 = r2.call(e2, this._start, t)), i2.readAsText(e2, this._config.encoding));
            n2 || this._chunkLoaded({ target: { result: t } });
          }, this._chunkLoaded = function(e2) {
            this._start += this._config.chunkSize, this._finished = !this._config.chunkSize || this._start >= this._input.size, this.parseChunk(e2.target.result);
          }, this._chunkError = function() {
            this._sendError(i2.error);
          };
        }
        function f(e) {
          var i2;
          u.call(this, e = e || {}), this.stream = function(e2) {
            return i2 = e2, this._nextChunk();
          }, this._nextChunk = function() {
            var e2, t;
            if (!this._finished) return e2 = this._config.chunkSize, i2 = e2 ? (t = i2.substring(0, e2), i2.substring(e2)) : (t = i2, ""), this._finished = !i2, this.parseChunk(t);
          };
        }
        function c(e) {
          u.call(this, e = e || {});
          var t = [], i2 = true, r2 = false;
          this.pause = function() {
            u.prototype.pause.apply(this, arguments), this._input.pause();
          }, this.resume = function() {
            u.prototype.resume.apply(this, arguments), this._input.resume();
          }, this.stream = function(e2) {
            this._input = e2, this._input.on("data", this._streamData), this._input.on("end", this._streamEnd), this._input.on("error", this._streamError);
          }, this._checkIsFinished = function() {
            r2 && 1 === t.length && (this._finished = true);
          }, this._nextChunk = function() {
            this._checkIsFinished(), t.length ? this.parseChunk(t.shift()) : i2 = true;
          }, this._streamData = m(function(e2) {
            try {
              t.push("string" == typeof e2 ? e2 : e2.toString(this._config.encoding)), i2 && (i2 = false, this._checkIsFinished(), this.parseChunk(t.shift()));
            } catch (e3) {
              this._streamError(e3);
            }
          }, this), this._streamError = m(function(e2) {
            this._streamCleanUp(), this._sendError(e2);
          }, this), this._streamEnd = m(function() {
            this._streamCleanUp(), r2 = true, this._streamData("");
          }, this), this._streamCleanUp = m(function() {
            this._input.removeListener("data", this._streamData), this._input.removeListener("end", this._streamEnd), this._input.removeListener("error", this._streamError);
          }, this);
        }
        function i(m2) {
          var n2, s2, a2, t, o2 = Math.pow(2, 53), h2 = -o2, u2 = /^\s*-?(\d+\.?|\.\d+|\d+\.\d+)([eE][-+]?\d+)?\s*$/, d2 = /^((\d{4}-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d:[0-5]\d\.\d+([+-][0-2]\d:[0-5]\d|Z))|(\d{4}-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d:[0-5]\d([+-][0-2]\d:[0-5]\d|Z))|(\d{4}-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d([+-][0-2]\d:[0-5]\d|Z)))$/, i2 = this, r2 = 0, l2 = 0, f2 = false, e = false, c2 = [], p2 = { data: [], errors: [], meta: {} };
          function y(e2) {
            return "greedy" === m2.skipEmptyLines ? "" === e2.join("").trim() : 1 === e2.length && 0 === e2[0].length;
          }
          function _2() {
            if (p2 && a2 && (k("Delimiter", "UndetectableDelimiter", "Unable to auto-detect delimiting character; defaulted to '" + w.DefaultDelimiter + "'"), a2 = false), m2.skipEmptyLines && (p2.data = p2.data.filter(function(e3) {
              return !y(e3);
            })), g2()) {
              let t3 = function(e3) {
                c2.push(e3);
              };
              var t2 = t3;
              if (p2) if (Array.isArray(p2.data[0])) {
                for (var e2 = 0; g2() && e2 < p2.data.length; e2++) p2.data[e2].forEach(t3);
                p2.data.splice(0, 1);
              } else p2.data.forEach(t3);
            }
            function i3(e3, t3) {
              for (var i4 = m2.header ? {} : [], r4 = 0; r4 < e3.length; r4++) {
                var n3 = r4, s3 = e3[r4], s3 = ((e4, t4) => ((e5) => (m2.dynamicTypingFunction && void 0 === m2.dynamicTyping[e5] && (m2.dynamicTyping[e5] = m2.dynamicTypingFunction(e5)), true === (m2.dynamicTyping[e5] || m2.dynamicTyping)))(e4) ? "true" === t4 || "TRUE" === t4 || "false" !== t4 && "FALSE" !== t4 && (((e5) => {
                  if (u2.test(e5)) {
                    e5 = parseFloat(e5);
                    if (h2 < e5 && e5 < o2) return 1;
                  }
                })(t4) ? parseFloat(t4) : d2.test(t4) ? new Date(t4) : "" === t4 ? null : t4) : t4)(n3 = m2.header ? r4 >= c2.length ? "__parsed_extra" : c2[r4] : n3, s3 = m2.transform ? m2.transform(s3, n3) : s3);
                "__parsed_extra" === n3 ? (i4[n3] = i4[n3] || [], i4[n3].push(s3)) : i4[n3] = s3;
              }
              return m2.header && (r4 > c2.length ? k("FieldMismatch", "TooManyFields", "Too many fields: expected " + c2.length + " fields but parsed " + r4, l2 + t3) : r4 < c2.length && k("FieldMismatch", "TooFewFields", "Too few fields: expected " + c2.length + " fields but parsed " + r4, l2 + t3)), i4;
            }
            var r3;
            p2 && (m2.header || m2.dynamicTyping || m2.transform) && (r3 = 1, !p2.data.length || Array.isArray(p2.data[0]) ? (p2.data = p2.data.map(i3), r3 = p2.data.length) : p2.data = i3(p2.data, 0), m2.header && p2.meta && (p2.meta.fields = c2), l2 += r3);
          }
          function g2() {
            return m2.header && 0 === c2.length;
          }
          function k(e2, t2, i3, r3) {
            e2 = { type: e2, code: t2, message: i3 };
            void 0 !== r3 && (e2.row = r3), p2.errors.push(e2);
          }
          U(m2.step) && (t = m2.step, m2.step = function(e2) {
            p2 = e2, g2() ? _2() : (_2(), 0 !== p2.data.length && (r2 += e2.data.length, m2.preview && r2 > m2.preview ? s2.abort() : (p2.data = p2.data[0], t(p2, i2))));
          }), this.parse = function(e2, t2, i3) {
            var r3 = m2.quoteChar || '"', r3 = (m2.newline || (m2.newline = this.guessLineEndings(e2, r3)), a2 = false, m2.delimiter ? U(m2.delimiter) && (m2.delimiter = m2.delimiter(e2), p2.meta.delimiter = m2.delimiter) : ((r3 = ((e3, t3, i4, r4, n3) => {
              var s3, a3, o3, h3;
              n3 = n3 || [",", "	", "|", ";", w.RECORD_SEP, w.UNIT_SEP];
              for (var u3 = 0; u3 < n3.length; u3++) {
                for (var d3, l3 = n3[u3], f3 = 0, c3 = 0, p3 = 0, _3 = (o3 = void 0, new b({ comments: r4, delimiter: l3, newline: t3, preview: 10 }).parse(e3)), g3 = 0; g3 < _3.data.length; g3++) i4 && y(_3.data[g3]) ? p3++ : (d3 = _3.data[g3].length, c3 += d3, void 0 === o3 ? o3 = d3 : 0 < d3 && (f3 += Math.abs(d3 - o3), o3 = d3));
                0 < _3.data.length && (c3 /= _3.data.length - p3), 1.99 < c3 && (void 0 === a3 || f3 < a3 || f3 === a3 && h3 < c3) && (a3 = f3, s3 = l3, h3 = c3);
              }
              return { successful: !!(m2.delimiter = s3), bestDelimiter: s3 };
            })(e2, m2.newline, m2.skipEmptyLines, m2.comments, m2.delimitersToGuess)).successful ? m2.delimiter = r3.bestDelimiter : (a2 = true, m2.delimiter = w.DefaultDelimiter), p2.meta.delimiter = m2.delimiter), E(m2));
            return r3.header = g2(), m2.preview && m2.header && r3.preview++, n2 = e2, s2 = new b(r3), p2 = s2.parse(n2, t2, i3), _2(), f2 ? { meta: { paused: true } } : p2 || { meta: { paused: false } };
          }, this.paused = function() {
            return f2;
          }, this.pause = function() {
            f2 = true, s2.abort(), n2 = U(m2.chunk) ? "" : n2.substring(s2.getCharIndex());
          }, this.resume = function() {
            i2.streamer._halted ? (f2 = false, i2.streamer.parseChunk(n2, true)) : setTimeout(i2.resume, 3);
          }, this.aborted = function() {
            return e;
          }, this.abort = function() {
            e = true, s2.abort(), p2.meta.aborted = true, U(m2.complete) && m2.complete(p2), n2 = "";
          }, this.guessLineEndings = function(e2, t2) {
            e2 = e2.substring(0, 1048576);
            var t2 = new RegExp(P(t2) + "([^]*?)" + P(t2), "gm"), i3 = (e2 = e2.replace(t2, "")).split("\r"), t2 = e2.split("\n"), e2 = 1 < t2.length && t2[0].length < i3[0].length;
            if (1 === i3.length || e2) return "\n";
            for (var r3 = 0, n3 = 0; n3 < i3.length; n3++) "\n" === i3[n3][0] && r3++;
            return r3 >= i3.length / 2 ? "\r\n" : "\r";
          };
        }
        function P(e) {
          return e.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
        }
        function b(C) {
          var S = (C = C || {}).delimiter, O = C.newline, x = C.comments, T = C.step, I = C.preview, A = C.fastMode, D = null, L = false, F = null == C.quoteChar ? '"' : C.quoteChar, z = F;
          if (void 0 !== C.escapeChar && (z = C.escapeChar), ("string" != typeof S || "" === S || -1 < w.BAD_DELIMITERS.indexOf(S)) && (S = ","), x === S) throw new Error("Comment character same as delimiter");
          true === x ? x = "#" : ("string" != typeof x || -1 < w.BAD_DELIMITERS.indexOf(x)) && (x = false), "\n" !== O && "\r" !== O && "\r\n" !== O && (O = "\n");
          var M = 0, j = false;
          this.parse = function(i2, t, r2) {
            if ("string" != typeof i2) throw new Error("Input must be a string");
            var n2 = i2.length, e = S.length, s2 = O.length, a2 = x.length, o2 = U(T), h2 = [], u2 = [], d2 = [], l2 = M = 0;
            if (!i2) return v();
            if (A || false !== A && -1 === i2.indexOf(F)) {
              for (var f2 = i2.split(O), c2 = 0; c2 < f2.length; c2++) {
                if (d2 = f2[c2], M += d2.length, c2 !== f2.length - 1) M += O.length;
                else if (r2) return v();
                if (!x || d2.substring(0, a2) !== x) {
                  if (o2) {
                    if (h2 = [], k(d2.split(S)), R(), j) return v();
                  } else k(d2.split(S));
                  if (I && I <= c2) return h2 = h2.slice(0, I), v(true);
                }
              }
              return v();
            }
            for (var p2 = i2.indexOf(S, M), _2 = i2.indexOf(O, M), g2 = new RegExp(P(z) + P(F), "g"), m2 = i2.indexOf(F, M); ; ) if (i2[M] === F) for (m2 = M, M++; ; ) {
              if (-1 === (m2 = i2.indexOf(F, m2 + 1))) return r2 || u2.push({ type: "Quotes", code: "MissingQuotes", message: "Quoted field unterminated", row: h2.length, index: M }), b2();
              if (m2 === n2 - 1) return b2(i2.substring(M, m2).replace(g2, F));
              if (F === z && i2[m2 + 1] === z) m2++;
              else if (F === z || 0 === m2 || i2[m2 - 1] !== z) {
                -1 !== p2 && p2 < m2 + 1 && (p2 = i2.indexOf(S, m2 + 1));
                var y = w2(-1 === (_2 = -1 !== _2 && _2 < m2 + 1 ? i2.indexOf(O, m2 + 1) : _2) ? p2 : Math.min(p2, _2));
                if (i2.substr(m2 + 1 + y, e) === S) {
                  d2.push(i2.substring(M, m2).replace(g2, F)), i2[M = m2 + 1 + y + e] !== F && (m2 = i2.indexOf(F, M)), -1 !== p2 && p2 < M && (p2 = i2.indexOf(S, M)), -1 !== _2 && _2 < M && (_2 = i2.indexOf(O, M));
                  break;
                }
                y = w2(_2);
                if (i2.substring(m2 + 1 + y, m2 + 1 + y + s2) === O) {
                  if (d2.push(i2.substring(M, m2).replace(g2, F)), E2(m2 + 1 + y + s2), -1 !== p2 && p2 < M && (p2 = i2.indexOf(S, M)), m2 = i2.indexOf(F, M), o2 && (R(), j)) return v();
                  if (I && h2.length >= I) return v(true);
                  break;
                }
                u2.push({ type: "Quotes", code: "InvalidQuotes", message: "Trailing quote on quoted field is malformed", row: h2.length, index: M }), m2++;
              }
            }
            else if (x && 0 === d2.length && i2.substring(M, M + a2) === x) {
              if (-1 === _2) return v();
              M = _2 + s2, _2 = i2.indexOf(O, M), -1 !== p2 && p2 < M && (p2 = i2.indexOf(S, M));
            } else if (-1 !== p2 && (p2 < _2 || -1 === _2)) d2.push(i2.substring(M, p2)), M = p2 + e, p2 = i2.indexOf(S, M);
            else {
              if (-1 === _2) break;
              if (d2.push(i2.substring(M, _2)), E2(_2 + s2), o2 && (R(), j)) return v();
              if (I && h2.length >= I) return v(true);
            }
            return b2();
            function k(e2) {
              h2.push(e2), l2 = M;
            }
            function w2(e2) {
              var t2 = 0;
              return t2 = -1 !== e2 && (e2 = i2.substring(m2 + 1, e2)) && "" === e2.trimStart() ? e2.length : t2;
            }
            function b2(e2) {
              return r2 || (void 0 === e2 && (e2 = i2.substring(M)), d2.push(e2), M = n2, k(d2), o2 && R()), v();
            }
            function E2(e2) {
              M = e2, k(d2), d2 = [], _2 = i2.indexOf(O, M);
            }
            function v(e2) {
              if (C.header && !t && h2.length && !L) {
                var s3 = h2[0], a3 = /* @__PURE__ */ Object.create(null), o3 = new Set(s3);
                let n3 = false;
                for (let r3 = 0; r3 < s3.length; r3++) {
                  let i3 = q(s3[r3]);
                  if (a3[i3 = U(C.transformHeader) ? C.transformHeader(i3, r3) : i3]) {
                    let e3, t2 = a3[i3];
                    for (; e3 = i3 + "_" + t2, t2++, o3.has(e3); ) ;
                    o3.add(e3), s3[r3] = e3, a3[i3] = t2, n3 = true, (D = null === D ? {} : D)[e3] = i3;
                  } else a3[i3] = 1, s3[r3] = i3;
                  o3.add(i3);
                }
                n3 && console.warn("Duplicate headers found and renamed."), L = true;
              }
              return { data: h2, errors: u2, meta: { delimiter: S, linebreak: O, aborted: j, truncated: !!e2, cursor: l2 + (t || 0), renamedHeaders: D } };
            }
            function R() {
              T(v()), h2 = [], u2 = [];
            }
          }, this.abort = function() {
            j = true;
          }, this.getCharIndex = function() {
            return M;
          };
        }
        function p(e) {
          var t = e.data, i2 = o[t.workerId], r2 = false;
          if (t.error) i2.userError(t.error, t.file);
          else if (t.results && t.results.data) {
            var n2 = { abort: function() {
              r2 = true, _(t.workerId, { data: [], errors: [], meta: { aborted: true } });
            }, pause: g, resume: g };
            if (U(i2.userStep)) {
              for (var s2 = 0; s2 < t.results.data.length && (i2.userStep({ data: t.results.data[s2], errors: t.results.errors, meta: t.results.meta }, n2), !r2); s2++) ;
              delete t.results;
            } else U(i2.userChunk) && (i2.userChunk(t.results, n2, t.file), delete t.results);
          }
          t.finished && !r2 && _(t.workerId, t.results);
        }
        function _(e, t) {
          var i2 = o[e];
          U(i2.userComplete) && i2.userComplete(t), i2.terminate(), delete o[e];
        }
        function g() {
          throw new Error("Not implemented.");
        }
        function E(e) {
          if ("object" != typeof e || null === e) return e;
          var t, i2 = Array.isArray(e) ? [] : {};
          for (t in e) i2[t] = E(e[t]);
          return i2;
        }
        function m(e, t) {
          return function() {
            e.apply(t, arguments);
          };
        }
        function U(e) {
          return "function" == typeof e;
        }
        return w.parse = function(e, t) {
          var i2 = (t = t || {}).dynamicTyping || false;
          U(i2) && (t.dynamicTypingFunction = i2, i2 = {});
          if (t.dynamicTyping = i2, t.transform = !!U(t.transform) && t.transform, void 0 !== t.downloadTimeout) {
            var i2 = parseInt(t.downloadTimeout);
            if (isNaN(i2)) throw new Error("Config downloadTimeout value (" + t.downloadTimeout + ") not parsable by parseInt(val).");
            t.downloadTimeout = i2;
          }
          if (!t.worker || !w.WORKERS_SUPPORTED) return i2 = null, w.NODE_STREAM_INPUT, "string" == typeof e ? (e = q(e), i2 = new (t.download ? d : f)(t)) : true === e.readable && U(e.read) && U(e.on) ? i2 = new c(t) : (n.File && e instanceof File || e instanceof Object) && (i2 = new l(t)), i2.stream(e);
          (i2 = (() => {
            var e2;
            return !!w.WORKERS_SUPPORTED && (e2 = (() => {
              var e3 = n.URL || n.webkitURL || null, t2 = r.toString();
              return w.BLOB_URL || (w.BLOB_URL = e3.createObjectURL(new Blob(["var global = (function() { if (typeof self !== 'undefined') { return self; } if (typeof window !== 'undefined') { return window; } if (typeof global !== 'undefined') { return global; } return {}; })(); global.IS_PAPA_WORKER=true; ", "(", t2, ")();"], { type: "text/javascript" })));
            })(), (e2 = new n.Worker(e2)).onmessage = p, e2.id = h++, o[e2.id] = e2);
          })()).userStep = t.step, i2.userChunk = t.chunk, i2.userComplete = t.complete, i2.userError = t.error, t.step = U(t.step), t.chunk = U(t.chunk), t.complete = U(t.complete), t.error = U(t.error), delete t.worker, i2.postMessage({ input: e, config: t, workerId: i2.id });
        }, w.unparse = function(e, t) {
          var s2 = false, g2 = true, m2 = ",", y = "\r\n", a2 = '"', o2 = a2 + a2, i2 = false, r2 = null, h2 = false, u2 = ((() => {
            if ("object" == typeof t) {
              if ("string" != typeof t.delimiter || w.BAD_DELIMITERS.filter(function(e2) {
                return -1 !== t.delimiter.indexOf(e2);
              }).length || (m2 = t.delimiter), "boolean" != typeof t.quotes && "function" != typeof t.quotes && !Array.isArray(t.quotes) || (s2 = t.quotes), "boolean" != typeof t.skipEmptyLines && "string" != typeof t.skipEmptyLines || (i2 = t.skipEmptyLines), "string" == typeof t.newline && (y = t.newline), "string" == typeof t.quoteChar && (a2 = t.quoteChar, o2 = a2 + a2), "boolean" == typeof t.header && (g2 = t.header), Array.isArray(t.columns)) {
                if (0 === t.columns.length) throw new Error("Option columns is empty");
                r2 = t.columns;
              }
              void 0 !== t.escapeChar && (o2 = t.escapeChar + a2), t.escapeFormulae instanceof RegExp ? h2 = t.escapeFormulae : "boolean" == typeof t.escapeFormulae && t.escapeFormulae && (h2 = /^[=+\-@\t\r].*$/);
            }
          })(), new RegExp(P(a2), "g"));
          "string" == typeof e && (e = JSON.parse(e));
          if (Array.isArray(e)) {
            if (!e.length) return n2(r2, e, i2);
            if (Array.isArray(e[0])) return n2(null, e, i2);
            if ("object" == typeof e[0]) return n2(r2 || Object.keys(e[0]), e, i2);
          } else if ("object" == typeof e) return "string" == typeof e.data && (e.data = JSON.parse(e.data)), Array.isArray(e.data) && (e.fields || (e.fields = e.meta && e.meta.fields || r2), e.fields || (e.fields = Array.isArray(e.data[0]) ? e.fields : "object" == typeof e.data[0] ? Object.keys(e.data[0]) : []), Array.isArray(e.data[0]) || "object" == typeof e.data[0] || (e.data = [e.data])), n2(e.fields || [], e.data || [], i2);
          throw new Error("Unable to serialize unrecognized input");
          function n2(e2, t2, i3) {
            var r3 = "", n3 = ("string" == typeof e2 && (e2 = JSON.parse(e2)), "string" == typeof t2 && (t2 = JSON.parse(t2)), Array.isArray(e2) && 0 < e2.length), s3 = !Array.isArray(t2[0]);
            if (n3 && g2) {
              for (var a3 = 0; a3 < e2.length; a3++) 0 < a3 && (r3 += m2), r3 += k(e2[a3], a3);
              0 < t2.length && (r3 += y);
            }
            for (var o3 = 0; o3 < t2.length; o3++) {
              var h3 = (n3 ? e2 : t2[o3]).length, u3 = false, d2 = n3 ? 0 === Object.keys(t2[o3]).length : 0 === t2[o3].length;
              if (i3 && !n3 && (u3 = "greedy" === i3 ? "" === t2[o3].join("").trim() : 1 === t2[o3].length && (null == t2[o3][0] || 0 === t2[o3][0].length)), "greedy" === i3 && n3) {
                for (var l2 = [], f2 = 0; f2 < h3; f2++) {
                  var c2 = s3 ? e2[f2] : f2;
                  l2.push(t2[o3][c2]);
                }
                u3 = "" === l2.join("").trim();
              }
              if (!u3) {
                for (var p2 = 0; p2 < h3; p2++) {
                  0 < p2 && !d2 && (r3 += m2);
                  var _2 = n3 && s3 ? e2[p2] : p2;
                  r3 += k(t2[o3][_2], p2);
                }
                o3 < t2.length - 1 && (!i3 || 0 < h3 && !d2) && (r3 += y);
              }
            }
            return r3;
          }
          function k(e2, t2) {
            var i3, r3, n3;
            return null == e2 ? "" : e2.constructor === Date ? isNaN(e2.getTime()) ? "" : e2.toISOString() : (n3 = false, i3 = e2.toString(), h2 && "number" != typeof e2 && "bigint" != typeof e2 && "boolean" != typeof e2 && h2.test(i3) && (e2 = i3 = "'" + i3, n3 = true), r3 = i3.replace(u2, o2), (n3 = n3 || true === s2 || "function" == typeof s2 && s2(e2, t2) || Array.isArray(s2) && s2[t2] || ((e3, t3) => {
              for (var i4 = 0; i4 < t3.length; i4++) if (-1 < e3.indexOf(t3[i4])) return true;
              return false;
            })(r3, w.BAD_DELIMITERS) || -1 < r3.indexOf(m2) || -1 < i3.indexOf(a2) || " " === r3.charAt(0) || " " === r3.charAt(r3.length - 1)) ? a2 + r3 + a2 : r3);
          }
        }, w.RECORD_SEP = String.fromCharCode(30), w.UNIT_SEP = String.fromCharCode(31), w.BYTE_ORDER_MARK = "\uFEFF", w.BAD_DELIMITERS = ["\r", "\n", '"', w.BYTE_ORDER_MARK], w.WORKERS_SUPPORTED = !s && !!n.Worker, w.NODE_STREAM_INPUT = 1, w.LocalChunkSize = 10485760, w.RemoteChunkSize = 5242880, w.DefaultDelimiter = ",", w.Parser = b, w.ParserHandle = i, w.NetworkStreamer = d, w.FileStreamer = l, w.StringStreamer = f, w.ReadableStreamStreamer = c, a && (n.onmessage = function(e) {
          e = e.data;
          void 0 === w.WORKER_ID && e && (w.WORKER_ID = e.workerId);
          "string" == typeof e.input ? n.postMessage({ workerId: w.WORKER_ID, results: w.parse(e.input, e.config), finished: true }) : (n.File && e.input instanceof File || e.input instanceof Object) && (e = w.parse(e.input, e.config)) && n.postMessage({ workerId: w.WORKER_ID, results: e, finished: true });
        }), (d.prototype = Object.create(u.prototype)).constructor = d, (l.prototype = Object.create(u.prototype)).constructor = l, (f.prototype = Object.create(f.prototype)).constructor = f, (c.prototype = Object.create(u.prototype)).constructor = c, w;
      });
    }
  });

  // node_modules/jsbarcode/bin/barcodes/Barcode.js
  var require_Barcode = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/Barcode.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      var Barcode = function Barcode2(data, options) {
        _classCallCheck(this, Barcode2);
        this.data = data;
        this.text = options.text || data;
        this.options = options;
      };
      exports.default = Barcode;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE39/index.js
  var require_CODE39 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE39/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.CODE39 = void 0;
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE39 = (function(_Barcode) {
        _inherits(CODE392, _Barcode);
        function CODE392(data, options) {
          _classCallCheck(this, CODE392);
          data = data.toUpperCase();
          if (options.mod43) {
            data += getCharacter(mod43checksum(data));
          }
          return _possibleConstructorReturn(this, (CODE392.__proto__ || Object.getPrototypeOf(CODE392)).call(this, data, options));
        }
        _createClass(CODE392, [{
          key: "encode",
          value: function encode2() {
            var result = getEncoding("*");
            for (var i = 0; i < this.data.length; i++) {
              result += getEncoding(this.data[i]) + "0";
            }
            result += getEncoding("*");
            return {
              data: result,
              text: this.text
            };
          }
        }, {
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9A-Z\-\.\ \$\/\+\%]+$/) !== -1;
          }
        }]);
        return CODE392;
      })(_Barcode3.default);
      var characters = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "-", ".", " ", "$", "/", "+", "%", "*"];
      var encodings = [20957, 29783, 23639, 30485, 20951, 29813, 23669, 20855, 29789, 23645, 29975, 23831, 30533, 22295, 30149, 24005, 21623, 29981, 23837, 22301, 30023, 23879, 30545, 22343, 30161, 24017, 21959, 30065, 23921, 22385, 29015, 18263, 29141, 17879, 29045, 18293, 17783, 29021, 18269, 17477, 17489, 17681, 20753, 35770];
      function getEncoding(character) {
        return getBinary(characterValue(character));
      }
      function getBinary(characterValue2) {
        return encodings[characterValue2].toString(2);
      }
      function getCharacter(characterValue2) {
        return characters[characterValue2];
      }
      function characterValue(character) {
        return characters.indexOf(character);
      }
      function mod43checksum(data) {
        var checksum = 0;
        for (var i = 0; i < data.length; i++) {
          checksum += characterValue(data[i]);
        }
        checksum = checksum % 43;
        return checksum;
      }
      exports.CODE39 = CODE39;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/constants.js
  var require_constants = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/constants.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _SET_BY_CODE;
      function _defineProperty(obj, key, value2) {
        if (key in obj) {
          Object.defineProperty(obj, key, { value: value2, enumerable: true, configurable: true, writable: true });
        } else {
          obj[key] = value2;
        }
        return obj;
      }
      var SET_A = exports.SET_A = 0;
      var SET_B = exports.SET_B = 1;
      var SET_C = exports.SET_C = 2;
      var SHIFT = exports.SHIFT = 98;
      var START_A = exports.START_A = 103;
      var START_B = exports.START_B = 104;
      var START_C = exports.START_C = 105;
      var MODULO = exports.MODULO = 103;
      var STOP = exports.STOP = 106;
      var FNC1 = exports.FNC1 = 207;
      var SET_BY_CODE = exports.SET_BY_CODE = (_SET_BY_CODE = {}, _defineProperty(_SET_BY_CODE, START_A, SET_A), _defineProperty(_SET_BY_CODE, START_B, SET_B), _defineProperty(_SET_BY_CODE, START_C, SET_C), _SET_BY_CODE);
      var SWAP = exports.SWAP = {
        101: SET_A,
        100: SET_B,
        99: SET_C
      };
      var A_START_CHAR = exports.A_START_CHAR = String.fromCharCode(208);
      var B_START_CHAR = exports.B_START_CHAR = String.fromCharCode(209);
      var C_START_CHAR = exports.C_START_CHAR = String.fromCharCode(210);
      var A_CHARS = exports.A_CHARS = "[\0-_È-Ï]";
      var B_CHARS = exports.B_CHARS = "[ -È-Ï]";
      var C_CHARS = exports.C_CHARS = "(Ï*[0-9]{2}Ï*)";
      var BARS = exports.BARS = [11011001100, 11001101100, 11001100110, 10010011e3, 10010001100, 10001001100, 10011001e3, 10011000100, 10001100100, 11001001e3, 11001000100, 11000100100, 10110011100, 10011011100, 10011001110, 10111001100, 10011101100, 10011100110, 11001110010, 11001011100, 11001001110, 11011100100, 11001110100, 11101101110, 11101001100, 11100101100, 11100100110, 11101100100, 11100110100, 11100110010, 11011011e3, 11011000110, 11000110110, 10100011e3, 10001011e3, 10001000110, 10110001e3, 10001101e3, 10001100010, 11010001e3, 11000101e3, 11000100010, 10110111e3, 10110001110, 10001101110, 10111011e3, 10111000110, 10001110110, 11101110110, 11010001110, 11000101110, 11011101e3, 11011100010, 11011101110, 11101011e3, 11101000110, 11100010110, 11101101e3, 11101100010, 11100011010, 11101111010, 11001000010, 11110001010, 1010011e4, 10100001100, 1001011e4, 10010000110, 10000101100, 10000100110, 1011001e4, 10110000100, 1001101e4, 10011000010, 10000110100, 10000110010, 11000010010, 1100101e4, 11110111010, 11000010100, 10001111010, 10100111100, 10010111100, 10010011110, 10111100100, 10011110100, 10011110010, 11110100100, 11110010100, 11110010010, 11011011110, 11011110110, 11110110110, 10101111e3, 10100011110, 10001011110, 10111101e3, 10111100010, 11110101e3, 11110100010, 10111011110, 10111101110, 11101011110, 11110101110, 11010000100, 1101001e4, 11010011100, 1100011101011];
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/CODE128.js
  var require_CODE128 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/CODE128.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      var _constants = require_constants();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE128 = (function(_Barcode) {
        _inherits(CODE1282, _Barcode);
        function CODE1282(data, options) {
          _classCallCheck(this, CODE1282);
          var _this = _possibleConstructorReturn(this, (CODE1282.__proto__ || Object.getPrototypeOf(CODE1282)).call(this, data.substring(1), options));
          _this.bytes = data.split("").map(function(char) {
            return char.charCodeAt(0);
          });
          return _this;
        }
        _createClass(CODE1282, [{
          key: "valid",
          value: function valid() {
            return /^[\x00-\x7F\xC8-\xD3]+$/.test(this.data);
          }
          // The public encoding function
        }, {
          key: "encode",
          value: function encode2() {
            var bytes = this.bytes;
            var startIndex = bytes.shift() - 105;
            var startSet = _constants.SET_BY_CODE[startIndex];
            if (startSet === void 0) {
              throw new RangeError("The encoding does not start with a start character.");
            }
            if (this.shouldEncodeAsEan128() === true) {
              bytes.unshift(_constants.FNC1);
            }
            var encodingResult = CODE1282.next(bytes, 1, startSet);
            return {
              text: this.text === this.data ? this.text.replace(/[^\x20-\x7E]/g, "") : this.text,
              data: (
                // Add the start bits
                CODE1282.getBar(startIndex) + // Add the encoded bits
                encodingResult.result + // Add the checksum
                CODE1282.getBar((encodingResult.checksum + startIndex) % _constants.MODULO) + // Add the end bits
                CODE1282.getBar(_constants.STOP)
              )
            };
          }
          // GS1-128/EAN-128
        }, {
          key: "shouldEncodeAsEan128",
          value: function shouldEncodeAsEan128() {
            var isEAN128 = this.options.ean128 || false;
            if (typeof isEAN128 === "string") {
              isEAN128 = isEAN128.toLowerCase() === "true";
            }
            return isEAN128;
          }
          // Get a bar symbol by index
        }], [{
          key: "getBar",
          value: function getBar(index) {
            return _constants.BARS[index] ? _constants.BARS[index].toString() : "";
          }
          // Correct an index by a set and shift it from the bytes array
        }, {
          key: "correctIndex",
          value: function correctIndex(bytes, set2) {
            if (set2 === _constants.SET_A) {
              var charCode = bytes.shift();
              return charCode < 32 ? charCode + 64 : charCode - 32;
            } else if (set2 === _constants.SET_B) {
              return bytes.shift() - 32;
            } else {
              return (bytes.shift() - 48) * 10 + bytes.shift() - 48;
            }
          }
        }, {
          key: "next",
          value: function next(bytes, pos, set2) {
            if (!bytes.length) {
              return { result: "", checksum: 0 };
            }
            var nextCode = void 0, index = void 0;
            if (bytes[0] >= 200) {
              index = bytes.shift() - 105;
              var nextSet = _constants.SWAP[index];
              if (nextSet !== void 0) {
                nextCode = CODE1282.next(bytes, pos + 1, nextSet);
              } else {
                if ((set2 === _constants.SET_A || set2 === _constants.SET_B) && index === _constants.SHIFT) {
                  bytes[0] = set2 === _constants.SET_A ? bytes[0] > 95 ? bytes[0] - 96 : bytes[0] : bytes[0] < 32 ? bytes[0] + 96 : bytes[0];
                }
                nextCode = CODE1282.next(bytes, pos + 1, set2);
              }
            } else {
              index = CODE1282.correctIndex(bytes, set2);
              nextCode = CODE1282.next(bytes, pos + 1, set2);
            }
            var enc = CODE1282.getBar(index);
            var weight = index * pos;
            return {
              result: enc + nextCode.result,
              checksum: weight + nextCode.checksum
            };
          }
        }]);
        return CODE1282;
      })(_Barcode3.default);
      exports.default = CODE128;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/auto.js
  var require_auto = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/auto.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _constants = require_constants();
      var matchSetALength = function matchSetALength2(string) {
        return string.match(new RegExp("^" + _constants.A_CHARS + "*"))[0].length;
      };
      var matchSetBLength = function matchSetBLength2(string) {
        return string.match(new RegExp("^" + _constants.B_CHARS + "*"))[0].length;
      };
      var matchSetC = function matchSetC2(string) {
        return string.match(new RegExp("^" + _constants.C_CHARS + "*"))[0];
      };
      function autoSelectFromAB(string, isA) {
        var ranges = isA ? _constants.A_CHARS : _constants.B_CHARS;
        var untilC = string.match(new RegExp("^(" + ranges + "+?)(([0-9]{2}){2,})([^0-9]|$)"));
        if (untilC) {
          return untilC[1] + String.fromCharCode(204) + autoSelectFromC(string.substring(untilC[1].length));
        }
        var chars = string.match(new RegExp("^" + ranges + "+"))[0];
        if (chars.length === string.length) {
          return string;
        }
        return chars + String.fromCharCode(isA ? 205 : 206) + autoSelectFromAB(string.substring(chars.length), !isA);
      }
      function autoSelectFromC(string) {
        var cMatch = matchSetC(string);
        var length = cMatch.length;
        if (length === string.length) {
          return string;
        }
        string = string.substring(length);
        var isA = matchSetALength(string) >= matchSetBLength(string);
        return cMatch + String.fromCharCode(isA ? 206 : 205) + autoSelectFromAB(string, isA);
      }
      exports.default = function(string) {
        var newString = void 0;
        var cLength = matchSetC(string).length;
        if (cLength >= 2) {
          newString = _constants.C_START_CHAR + autoSelectFromC(string);
        } else {
          var isA = matchSetALength(string) > matchSetBLength(string);
          newString = (isA ? _constants.A_START_CHAR : _constants.B_START_CHAR) + autoSelectFromAB(string, isA);
        }
        return newString.replace(
          /[\xCD\xCE]([^])[\xCD\xCE]/,
          // Any sequence between 205 and 206 characters
          function(match, char) {
            return String.fromCharCode(203) + char;
          }
        );
      };
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/CODE128_AUTO.js
  var require_CODE128_AUTO = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/CODE128_AUTO.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _CODE2 = require_CODE128();
      var _CODE3 = _interopRequireDefault(_CODE2);
      var _auto = require_auto();
      var _auto2 = _interopRequireDefault(_auto);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE128AUTO = (function(_CODE) {
        _inherits(CODE128AUTO2, _CODE);
        function CODE128AUTO2(data, options) {
          _classCallCheck(this, CODE128AUTO2);
          if (/^[\x00-\x7F\xC8-\xD3]+$/.test(data)) {
            var _this = _possibleConstructorReturn(this, (CODE128AUTO2.__proto__ || Object.getPrototypeOf(CODE128AUTO2)).call(this, (0, _auto2.default)(data), options));
          } else {
            var _this = _possibleConstructorReturn(this, (CODE128AUTO2.__proto__ || Object.getPrototypeOf(CODE128AUTO2)).call(this, data, options));
          }
          return _possibleConstructorReturn(_this);
        }
        return CODE128AUTO2;
      })(_CODE3.default);
      exports.default = CODE128AUTO;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/CODE128A.js
  var require_CODE128A = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/CODE128A.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _CODE2 = require_CODE128();
      var _CODE3 = _interopRequireDefault(_CODE2);
      var _constants = require_constants();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE128A = (function(_CODE) {
        _inherits(CODE128A2, _CODE);
        function CODE128A2(string, options) {
          _classCallCheck(this, CODE128A2);
          return _possibleConstructorReturn(this, (CODE128A2.__proto__ || Object.getPrototypeOf(CODE128A2)).call(this, _constants.A_START_CHAR + string, options));
        }
        _createClass(CODE128A2, [{
          key: "valid",
          value: function valid() {
            return new RegExp("^" + _constants.A_CHARS + "+$").test(this.data);
          }
        }]);
        return CODE128A2;
      })(_CODE3.default);
      exports.default = CODE128A;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/CODE128B.js
  var require_CODE128B = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/CODE128B.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _CODE2 = require_CODE128();
      var _CODE3 = _interopRequireDefault(_CODE2);
      var _constants = require_constants();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE128B = (function(_CODE) {
        _inherits(CODE128B2, _CODE);
        function CODE128B2(string, options) {
          _classCallCheck(this, CODE128B2);
          return _possibleConstructorReturn(this, (CODE128B2.__proto__ || Object.getPrototypeOf(CODE128B2)).call(this, _constants.B_START_CHAR + string, options));
        }
        _createClass(CODE128B2, [{
          key: "valid",
          value: function valid() {
            return new RegExp("^" + _constants.B_CHARS + "+$").test(this.data);
          }
        }]);
        return CODE128B2;
      })(_CODE3.default);
      exports.default = CODE128B;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/CODE128C.js
  var require_CODE128C = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/CODE128C.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _CODE2 = require_CODE128();
      var _CODE3 = _interopRequireDefault(_CODE2);
      var _constants = require_constants();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE128C = (function(_CODE) {
        _inherits(CODE128C2, _CODE);
        function CODE128C2(string, options) {
          _classCallCheck(this, CODE128C2);
          return _possibleConstructorReturn(this, (CODE128C2.__proto__ || Object.getPrototypeOf(CODE128C2)).call(this, _constants.C_START_CHAR + string, options));
        }
        _createClass(CODE128C2, [{
          key: "valid",
          value: function valid() {
            return new RegExp("^" + _constants.C_CHARS + "+$").test(this.data);
          }
        }]);
        return CODE128C2;
      })(_CODE3.default);
      exports.default = CODE128C;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE128/index.js
  var require_CODE1282 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE128/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.CODE128C = exports.CODE128B = exports.CODE128A = exports.CODE128 = void 0;
      var _CODE128_AUTO = require_CODE128_AUTO();
      var _CODE128_AUTO2 = _interopRequireDefault(_CODE128_AUTO);
      var _CODE128A = require_CODE128A();
      var _CODE128A2 = _interopRequireDefault(_CODE128A);
      var _CODE128B = require_CODE128B();
      var _CODE128B2 = _interopRequireDefault(_CODE128B);
      var _CODE128C = require_CODE128C();
      var _CODE128C2 = _interopRequireDefault(_CODE128C);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.CODE128 = _CODE128_AUTO2.default;
      exports.CODE128A = _CODE128A2.default;
      exports.CODE128B = _CODE128B2.default;
      exports.CODE128C = _CODE128C2.default;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/constants.js
  var require_constants2 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/constants.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var SIDE_BIN = exports.SIDE_BIN = "101";
      var MIDDLE_BIN = exports.MIDDLE_BIN = "01010";
      var BINARIES = exports.BINARIES = {
        "L": [
          // The L (left) type of encoding
          "0001101",
          "0011001",
          "0010011",
          "0111101",
          "0100011",
          "0110001",
          "0101111",
          "0111011",
          "0110111",
          "0001011"
        ],
        "G": [
          // The G type of encoding
          "0100111",
          "0110011",
          "0011011",
          "0100001",
          "0011101",
          "0111001",
          "0000101",
          "0010001",
          "0001001",
          "0010111"
        ],
        "R": [
          // The R (right) type of encoding
          "1110010",
          "1100110",
          "1101100",
          "1000010",
          "1011100",
          "1001110",
          "1010000",
          "1000100",
          "1001000",
          "1110100"
        ],
        "O": [
          // The O (odd) encoding for UPC-E
          "0001101",
          "0011001",
          "0010011",
          "0111101",
          "0100011",
          "0110001",
          "0101111",
          "0111011",
          "0110111",
          "0001011"
        ],
        "E": [
          // The E (even) encoding for UPC-E
          "0100111",
          "0110011",
          "0011011",
          "0100001",
          "0011101",
          "0111001",
          "0000101",
          "0010001",
          "0001001",
          "0010111"
        ]
      };
      var EAN2_STRUCTURE = exports.EAN2_STRUCTURE = ["LL", "LG", "GL", "GG"];
      var EAN5_STRUCTURE = exports.EAN5_STRUCTURE = ["GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL", "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"];
      var EAN13_STRUCTURE = exports.EAN13_STRUCTURE = ["LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"];
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/encoder.js
  var require_encoder = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/encoder.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _constants = require_constants2();
      var encode2 = function encode3(data, structure, separator) {
        var encoded = data.split("").map(function(val, idx) {
          return _constants.BINARIES[structure[idx]];
        }).map(function(val, idx) {
          return val ? val[data[idx]] : "";
        });
        if (separator) {
          var last = data.length - 1;
          encoded = encoded.map(function(val, idx) {
            return idx < last ? val + separator : val;
          });
        }
        return encoded.join("");
      };
      exports.default = encode2;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN.js
  var require_EAN = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _constants = require_constants2();
      var _encoder = require_encoder();
      var _encoder2 = _interopRequireDefault(_encoder);
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var EAN = (function(_Barcode) {
        _inherits(EAN2, _Barcode);
        function EAN2(data, options) {
          _classCallCheck(this, EAN2);
          var _this = _possibleConstructorReturn(this, (EAN2.__proto__ || Object.getPrototypeOf(EAN2)).call(this, data, options));
          _this.fontSize = !options.flat && options.fontSize > options.width * 10 ? options.width * 10 : options.fontSize;
          _this.guardHeight = options.height + _this.fontSize / 2 + options.textMargin;
          return _this;
        }
        _createClass(EAN2, [{
          key: "encode",
          value: function encode2() {
            return this.options.flat ? this.encodeFlat() : this.encodeGuarded();
          }
        }, {
          key: "leftText",
          value: function leftText(from, to) {
            return this.text.substr(from, to);
          }
        }, {
          key: "leftEncode",
          value: function leftEncode(data, structure) {
            return (0, _encoder2.default)(data, structure);
          }
        }, {
          key: "rightText",
          value: function rightText(from, to) {
            return this.text.substr(from, to);
          }
        }, {
          key: "rightEncode",
          value: function rightEncode(data, structure) {
            return (0, _encoder2.default)(data, structure);
          }
        }, {
          key: "encodeGuarded",
          value: function encodeGuarded() {
            var textOptions = { fontSize: this.fontSize };
            var guardOptions = { height: this.guardHeight };
            return [{ data: _constants.SIDE_BIN, options: guardOptions }, { data: this.leftEncode(), text: this.leftText(), options: textOptions }, { data: _constants.MIDDLE_BIN, options: guardOptions }, { data: this.rightEncode(), text: this.rightText(), options: textOptions }, { data: _constants.SIDE_BIN, options: guardOptions }];
          }
        }, {
          key: "encodeFlat",
          value: function encodeFlat() {
            var data = [_constants.SIDE_BIN, this.leftEncode(), _constants.MIDDLE_BIN, this.rightEncode(), _constants.SIDE_BIN];
            return {
              data: data.join(""),
              text: this.text
            };
          }
        }]);
        return EAN2;
      })(_Barcode3.default);
      exports.default = EAN;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN13.js
  var require_EAN13 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN13.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _get = function get(object, property, receiver) {
        if (object === null) object = Function.prototype;
        var desc = Object.getOwnPropertyDescriptor(object, property);
        if (desc === void 0) {
          var parent = Object.getPrototypeOf(object);
          if (parent === null) {
            return void 0;
          } else {
            return get(parent, property, receiver);
          }
        } else if ("value" in desc) {
          return desc.value;
        } else {
          var getter = desc.get;
          if (getter === void 0) {
            return void 0;
          }
          return getter.call(receiver);
        }
      };
      var _constants = require_constants2();
      var _EAN2 = require_EAN();
      var _EAN3 = _interopRequireDefault(_EAN2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var checksum = function checksum2(number) {
        var res = number.substr(0, 12).split("").map(function(n) {
          return +n;
        }).reduce(function(sum2, a, idx) {
          return idx % 2 ? sum2 + a * 3 : sum2 + a;
        }, 0);
        return (10 - res % 10) % 10;
      };
      var EAN13 = (function(_EAN) {
        _inherits(EAN132, _EAN);
        function EAN132(data, options) {
          _classCallCheck(this, EAN132);
          if (data.search(/^[0-9]{12}$/) !== -1) {
            data += checksum(data);
          }
          var _this = _possibleConstructorReturn(this, (EAN132.__proto__ || Object.getPrototypeOf(EAN132)).call(this, data, options));
          _this.lastChar = options.lastChar;
          return _this;
        }
        _createClass(EAN132, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{13}$/) !== -1 && +this.data[12] === checksum(this.data);
          }
        }, {
          key: "leftText",
          value: function leftText() {
            return _get(EAN132.prototype.__proto__ || Object.getPrototypeOf(EAN132.prototype), "leftText", this).call(this, 1, 6);
          }
        }, {
          key: "leftEncode",
          value: function leftEncode() {
            var data = this.data.substr(1, 6);
            var structure = _constants.EAN13_STRUCTURE[this.data[0]];
            return _get(EAN132.prototype.__proto__ || Object.getPrototypeOf(EAN132.prototype), "leftEncode", this).call(this, data, structure);
          }
        }, {
          key: "rightText",
          value: function rightText() {
            return _get(EAN132.prototype.__proto__ || Object.getPrototypeOf(EAN132.prototype), "rightText", this).call(this, 7, 6);
          }
        }, {
          key: "rightEncode",
          value: function rightEncode() {
            var data = this.data.substr(7, 6);
            return _get(EAN132.prototype.__proto__ || Object.getPrototypeOf(EAN132.prototype), "rightEncode", this).call(this, data, "RRRRRR");
          }
          // The "standard" way of printing EAN13 barcodes with guard bars
        }, {
          key: "encodeGuarded",
          value: function encodeGuarded() {
            var data = _get(EAN132.prototype.__proto__ || Object.getPrototypeOf(EAN132.prototype), "encodeGuarded", this).call(this);
            if (this.options.displayValue) {
              data.unshift({
                data: "000000000000",
                text: this.text.substr(0, 1),
                options: { textAlign: "left", fontSize: this.fontSize }
              });
              if (this.options.lastChar) {
                data.push({
                  data: "00"
                });
                data.push({
                  data: "00000",
                  text: this.options.lastChar,
                  options: { fontSize: this.fontSize }
                });
              }
            }
            return data;
          }
        }]);
        return EAN132;
      })(_EAN3.default);
      exports.default = EAN13;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN8.js
  var require_EAN8 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN8.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _get = function get(object, property, receiver) {
        if (object === null) object = Function.prototype;
        var desc = Object.getOwnPropertyDescriptor(object, property);
        if (desc === void 0) {
          var parent = Object.getPrototypeOf(object);
          if (parent === null) {
            return void 0;
          } else {
            return get(parent, property, receiver);
          }
        } else if ("value" in desc) {
          return desc.value;
        } else {
          var getter = desc.get;
          if (getter === void 0) {
            return void 0;
          }
          return getter.call(receiver);
        }
      };
      var _EAN2 = require_EAN();
      var _EAN3 = _interopRequireDefault(_EAN2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var checksum = function checksum2(number) {
        var res = number.substr(0, 7).split("").map(function(n) {
          return +n;
        }).reduce(function(sum2, a, idx) {
          return idx % 2 ? sum2 + a : sum2 + a * 3;
        }, 0);
        return (10 - res % 10) % 10;
      };
      var EAN8 = (function(_EAN) {
        _inherits(EAN82, _EAN);
        function EAN82(data, options) {
          _classCallCheck(this, EAN82);
          if (data.search(/^[0-9]{7}$/) !== -1) {
            data += checksum(data);
          }
          return _possibleConstructorReturn(this, (EAN82.__proto__ || Object.getPrototypeOf(EAN82)).call(this, data, options));
        }
        _createClass(EAN82, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{8}$/) !== -1 && +this.data[7] === checksum(this.data);
          }
        }, {
          key: "leftText",
          value: function leftText() {
            return _get(EAN82.prototype.__proto__ || Object.getPrototypeOf(EAN82.prototype), "leftText", this).call(this, 0, 4);
          }
        }, {
          key: "leftEncode",
          value: function leftEncode() {
            var data = this.data.substr(0, 4);
            return _get(EAN82.prototype.__proto__ || Object.getPrototypeOf(EAN82.prototype), "leftEncode", this).call(this, data, "LLLL");
          }
        }, {
          key: "rightText",
          value: function rightText() {
            return _get(EAN82.prototype.__proto__ || Object.getPrototypeOf(EAN82.prototype), "rightText", this).call(this, 4, 4);
          }
        }, {
          key: "rightEncode",
          value: function rightEncode() {
            var data = this.data.substr(4, 4);
            return _get(EAN82.prototype.__proto__ || Object.getPrototypeOf(EAN82.prototype), "rightEncode", this).call(this, data, "RRRR");
          }
        }]);
        return EAN82;
      })(_EAN3.default);
      exports.default = EAN8;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN5.js
  var require_EAN5 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN5.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _constants = require_constants2();
      var _encoder = require_encoder();
      var _encoder2 = _interopRequireDefault(_encoder);
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var checksum = function checksum2(data) {
        var result = data.split("").map(function(n) {
          return +n;
        }).reduce(function(sum2, a, idx) {
          return idx % 2 ? sum2 + a * 9 : sum2 + a * 3;
        }, 0);
        return result % 10;
      };
      var EAN5 = (function(_Barcode) {
        _inherits(EAN52, _Barcode);
        function EAN52(data, options) {
          _classCallCheck(this, EAN52);
          return _possibleConstructorReturn(this, (EAN52.__proto__ || Object.getPrototypeOf(EAN52)).call(this, data, options));
        }
        _createClass(EAN52, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{5}$/) !== -1;
          }
        }, {
          key: "encode",
          value: function encode2() {
            var structure = _constants.EAN5_STRUCTURE[checksum(this.data)];
            return {
              data: "1011" + (0, _encoder2.default)(this.data, structure, "01"),
              text: this.text
            };
          }
        }]);
        return EAN52;
      })(_Barcode3.default);
      exports.default = EAN5;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN2.js
  var require_EAN2 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/EAN2.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _constants = require_constants2();
      var _encoder = require_encoder();
      var _encoder2 = _interopRequireDefault(_encoder);
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var EAN2 = (function(_Barcode) {
        _inherits(EAN22, _Barcode);
        function EAN22(data, options) {
          _classCallCheck(this, EAN22);
          return _possibleConstructorReturn(this, (EAN22.__proto__ || Object.getPrototypeOf(EAN22)).call(this, data, options));
        }
        _createClass(EAN22, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{2}$/) !== -1;
          }
        }, {
          key: "encode",
          value: function encode2() {
            var structure = _constants.EAN2_STRUCTURE[parseInt(this.data) % 4];
            return {
              // Start bits + Encode the two digits with 01 in between
              data: "1011" + (0, _encoder2.default)(this.data, structure, "01"),
              text: this.text
            };
          }
        }]);
        return EAN22;
      })(_Barcode3.default);
      exports.default = EAN2;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/UPC.js
  var require_UPC = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/UPC.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      exports.checksum = checksum;
      var _encoder = require_encoder();
      var _encoder2 = _interopRequireDefault(_encoder);
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var UPC = (function(_Barcode) {
        _inherits(UPC2, _Barcode);
        function UPC2(data, options) {
          _classCallCheck(this, UPC2);
          if (data.search(/^[0-9]{11}$/) !== -1) {
            data += checksum(data);
          }
          var _this = _possibleConstructorReturn(this, (UPC2.__proto__ || Object.getPrototypeOf(UPC2)).call(this, data, options));
          _this.displayValue = options.displayValue;
          if (options.fontSize > options.width * 10) {
            _this.fontSize = options.width * 10;
          } else {
            _this.fontSize = options.fontSize;
          }
          _this.guardHeight = options.height + _this.fontSize / 2 + options.textMargin;
          return _this;
        }
        _createClass(UPC2, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{12}$/) !== -1 && this.data[11] == checksum(this.data);
          }
        }, {
          key: "encode",
          value: function encode2() {
            if (this.options.flat) {
              return this.flatEncoding();
            } else {
              return this.guardedEncoding();
            }
          }
        }, {
          key: "flatEncoding",
          value: function flatEncoding() {
            var result = "";
            result += "101";
            result += (0, _encoder2.default)(this.data.substr(0, 6), "LLLLLL");
            result += "01010";
            result += (0, _encoder2.default)(this.data.substr(6, 6), "RRRRRR");
            result += "101";
            return {
              data: result,
              text: this.text
            };
          }
        }, {
          key: "guardedEncoding",
          value: function guardedEncoding() {
            var result = [];
            if (this.displayValue) {
              result.push({
                data: "00000000",
                text: this.text.substr(0, 1),
                options: { textAlign: "left", fontSize: this.fontSize }
              });
            }
            result.push({
              data: "101" + (0, _encoder2.default)(this.data[0], "L"),
              options: { height: this.guardHeight }
            });
            result.push({
              data: (0, _encoder2.default)(this.data.substr(1, 5), "LLLLL"),
              text: this.text.substr(1, 5),
              options: { fontSize: this.fontSize }
            });
            result.push({
              data: "01010",
              options: { height: this.guardHeight }
            });
            result.push({
              data: (0, _encoder2.default)(this.data.substr(6, 5), "RRRRR"),
              text: this.text.substr(6, 5),
              options: { fontSize: this.fontSize }
            });
            result.push({
              data: (0, _encoder2.default)(this.data[11], "R") + "101",
              options: { height: this.guardHeight }
            });
            if (this.displayValue) {
              result.push({
                data: "00000000",
                text: this.text.substr(11, 1),
                options: { textAlign: "right", fontSize: this.fontSize }
              });
            }
            return result;
          }
        }]);
        return UPC2;
      })(_Barcode3.default);
      function checksum(number) {
        var result = 0;
        var i;
        for (i = 1; i < 11; i += 2) {
          result += parseInt(number[i]);
        }
        for (i = 0; i < 11; i += 2) {
          result += parseInt(number[i]) * 3;
        }
        return (10 - result % 10) % 10;
      }
      exports.default = UPC;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/UPCE.js
  var require_UPCE = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/UPCE.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _encoder = require_encoder();
      var _encoder2 = _interopRequireDefault(_encoder);
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      var _UPC = require_UPC();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var EXPANSIONS = ["XX00000XXX", "XX10000XXX", "XX20000XXX", "XXX00000XX", "XXXX00000X", "XXXXX00005", "XXXXX00006", "XXXXX00007", "XXXXX00008", "XXXXX00009"];
      var PARITIES = [["EEEOOO", "OOOEEE"], ["EEOEOO", "OOEOEE"], ["EEOOEO", "OOEEOE"], ["EEOOOE", "OOEEEO"], ["EOEEOO", "OEOOEE"], ["EOOEEO", "OEEOOE"], ["EOOOEE", "OEEEOO"], ["EOEOEO", "OEOEOE"], ["EOEOOE", "OEOEEO"], ["EOOEOE", "OEEOEO"]];
      var UPCE = (function(_Barcode) {
        _inherits(UPCE2, _Barcode);
        function UPCE2(data, options) {
          _classCallCheck(this, UPCE2);
          var _this = _possibleConstructorReturn(this, (UPCE2.__proto__ || Object.getPrototypeOf(UPCE2)).call(this, data, options));
          _this.isValid = false;
          if (data.search(/^[0-9]{6}$/) !== -1) {
            _this.middleDigits = data;
            _this.upcA = expandToUPCA(data, "0");
            _this.text = options.text || "" + _this.upcA[0] + data + _this.upcA[_this.upcA.length - 1];
            _this.isValid = true;
          } else if (data.search(/^[01][0-9]{7}$/) !== -1) {
            _this.middleDigits = data.substring(1, data.length - 1);
            _this.upcA = expandToUPCA(_this.middleDigits, data[0]);
            if (_this.upcA[_this.upcA.length - 1] === data[data.length - 1]) {
              _this.isValid = true;
            } else {
              return _possibleConstructorReturn(_this);
            }
          } else {
            return _possibleConstructorReturn(_this);
          }
          _this.displayValue = options.displayValue;
          if (options.fontSize > options.width * 10) {
            _this.fontSize = options.width * 10;
          } else {
            _this.fontSize = options.fontSize;
          }
          _this.guardHeight = options.height + _this.fontSize / 2 + options.textMargin;
          return _this;
        }
        _createClass(UPCE2, [{
          key: "valid",
          value: function valid() {
            return this.isValid;
          }
        }, {
          key: "encode",
          value: function encode2() {
            if (this.options.flat) {
              return this.flatEncoding();
            } else {
              return this.guardedEncoding();
            }
          }
        }, {
          key: "flatEncoding",
          value: function flatEncoding() {
            var result = "";
            result += "101";
            result += this.encodeMiddleDigits();
            result += "010101";
            return {
              data: result,
              text: this.text
            };
          }
        }, {
          key: "guardedEncoding",
          value: function guardedEncoding() {
            var result = [];
            if (this.displayValue) {
              result.push({
                data: "00000000",
                text: this.text[0],
                options: { textAlign: "left", fontSize: this.fontSize }
              });
            }
            result.push({
              data: "101",
              options: { height: this.guardHeight }
            });
            result.push({
              data: this.encodeMiddleDigits(),
              text: this.text.substring(1, 7),
              options: { fontSize: this.fontSize }
            });
            result.push({
              data: "010101",
              options: { height: this.guardHeight }
            });
            if (this.displayValue) {
              result.push({
                data: "00000000",
                text: this.text[7],
                options: { textAlign: "right", fontSize: this.fontSize }
              });
            }
            return result;
          }
        }, {
          key: "encodeMiddleDigits",
          value: function encodeMiddleDigits() {
            var numberSystem = this.upcA[0];
            var checkDigit = this.upcA[this.upcA.length - 1];
            var parity = PARITIES[parseInt(checkDigit)][parseInt(numberSystem)];
            return (0, _encoder2.default)(this.middleDigits, parity);
          }
        }]);
        return UPCE2;
      })(_Barcode3.default);
      function expandToUPCA(middleDigits, numberSystem) {
        var lastUpcE = parseInt(middleDigits[middleDigits.length - 1]);
        var expansion = EXPANSIONS[lastUpcE];
        var result = "";
        var digitIndex = 0;
        for (var i = 0; i < expansion.length; i++) {
          var c = expansion[i];
          if (c === "X") {
            result += middleDigits[digitIndex++];
          } else {
            result += c;
          }
        }
        result = "" + numberSystem + result;
        return "" + result + (0, _UPC.checksum)(result);
      }
      exports.default = UPCE;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/EAN_UPC/index.js
  var require_EAN_UPC = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/EAN_UPC/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.UPCE = exports.UPC = exports.EAN2 = exports.EAN5 = exports.EAN8 = exports.EAN13 = void 0;
      var _EAN = require_EAN13();
      var _EAN2 = _interopRequireDefault(_EAN);
      var _EAN3 = require_EAN8();
      var _EAN4 = _interopRequireDefault(_EAN3);
      var _EAN5 = require_EAN5();
      var _EAN6 = _interopRequireDefault(_EAN5);
      var _EAN7 = require_EAN2();
      var _EAN8 = _interopRequireDefault(_EAN7);
      var _UPC = require_UPC();
      var _UPC2 = _interopRequireDefault(_UPC);
      var _UPCE = require_UPCE();
      var _UPCE2 = _interopRequireDefault(_UPCE);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.EAN13 = _EAN2.default;
      exports.EAN8 = _EAN4.default;
      exports.EAN5 = _EAN6.default;
      exports.EAN2 = _EAN8.default;
      exports.UPC = _UPC2.default;
      exports.UPCE = _UPCE2.default;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/ITF/constants.js
  var require_constants3 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/ITF/constants.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var START_BIN = exports.START_BIN = "1010";
      var END_BIN = exports.END_BIN = "11101";
      var BINARIES = exports.BINARIES = ["00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"];
    }
  });

  // node_modules/jsbarcode/bin/barcodes/ITF/ITF.js
  var require_ITF = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/ITF/ITF.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _constants = require_constants3();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var ITF = (function(_Barcode) {
        _inherits(ITF2, _Barcode);
        function ITF2() {
          _classCallCheck(this, ITF2);
          return _possibleConstructorReturn(this, (ITF2.__proto__ || Object.getPrototypeOf(ITF2)).apply(this, arguments));
        }
        _createClass(ITF2, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^([0-9]{2})+$/) !== -1;
          }
        }, {
          key: "encode",
          value: function encode2() {
            var _this2 = this;
            var encoded = this.data.match(/.{2}/g).map(function(pair) {
              return _this2.encodePair(pair);
            }).join("");
            return {
              data: _constants.START_BIN + encoded + _constants.END_BIN,
              text: this.text
            };
          }
          // Calculate the data of a number pair
        }, {
          key: "encodePair",
          value: function encodePair(pair) {
            var second = _constants.BINARIES[pair[1]];
            return _constants.BINARIES[pair[0]].split("").map(function(first, idx) {
              return (first === "1" ? "111" : "1") + (second[idx] === "1" ? "000" : "0");
            }).join("");
          }
        }]);
        return ITF2;
      })(_Barcode3.default);
      exports.default = ITF;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/ITF/ITF14.js
  var require_ITF14 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/ITF/ITF14.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _ITF2 = require_ITF();
      var _ITF3 = _interopRequireDefault(_ITF2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var checksum = function checksum2(data) {
        var res = data.substr(0, 13).split("").map(function(num2) {
          return parseInt(num2, 10);
        }).reduce(function(sum2, n, idx) {
          return sum2 + n * (3 - idx % 2 * 2);
        }, 0);
        return Math.ceil(res / 10) * 10 - res;
      };
      var ITF14 = (function(_ITF) {
        _inherits(ITF142, _ITF);
        function ITF142(data, options) {
          _classCallCheck(this, ITF142);
          if (data.search(/^[0-9]{13}$/) !== -1) {
            data += checksum(data);
          }
          return _possibleConstructorReturn(this, (ITF142.__proto__ || Object.getPrototypeOf(ITF142)).call(this, data, options));
        }
        _createClass(ITF142, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]{14}$/) !== -1 && +this.data[13] === checksum(this.data);
          }
        }]);
        return ITF142;
      })(_ITF3.default);
      exports.default = ITF14;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/ITF/index.js
  var require_ITF2 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/ITF/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.ITF14 = exports.ITF = void 0;
      var _ITF = require_ITF();
      var _ITF2 = _interopRequireDefault(_ITF);
      var _ITF3 = require_ITF14();
      var _ITF4 = _interopRequireDefault(_ITF3);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.ITF = _ITF2.default;
      exports.ITF14 = _ITF4.default;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/MSI.js
  var require_MSI = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/MSI.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var MSI = (function(_Barcode) {
        _inherits(MSI2, _Barcode);
        function MSI2(data, options) {
          _classCallCheck(this, MSI2);
          return _possibleConstructorReturn(this, (MSI2.__proto__ || Object.getPrototypeOf(MSI2)).call(this, data, options));
        }
        _createClass(MSI2, [{
          key: "encode",
          value: function encode2() {
            var ret = "110";
            for (var i = 0; i < this.data.length; i++) {
              var digit = parseInt(this.data[i]);
              var bin = digit.toString(2);
              bin = addZeroes(bin, 4 - bin.length);
              for (var b = 0; b < bin.length; b++) {
                ret += bin[b] == "0" ? "100" : "110";
              }
            }
            ret += "1001";
            return {
              data: ret,
              text: this.text
            };
          }
        }, {
          key: "valid",
          value: function valid() {
            return this.data.search(/^[0-9]+$/) !== -1;
          }
        }]);
        return MSI2;
      })(_Barcode3.default);
      function addZeroes(number, n) {
        for (var i = 0; i < n; i++) {
          number = "0" + number;
        }
        return number;
      }
      exports.default = MSI;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/checksums.js
  var require_checksums = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/checksums.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.mod10 = mod10;
      exports.mod11 = mod11;
      function mod10(number) {
        var sum2 = 0;
        for (var i = 0; i < number.length; i++) {
          var n = parseInt(number[i]);
          if ((i + number.length) % 2 === 0) {
            sum2 += n;
          } else {
            sum2 += n * 2 % 10 + Math.floor(n * 2 / 10);
          }
        }
        return (10 - sum2 % 10) % 10;
      }
      function mod11(number) {
        var sum2 = 0;
        var weights = [2, 3, 4, 5, 6, 7];
        for (var i = 0; i < number.length; i++) {
          var n = parseInt(number[number.length - 1 - i]);
          sum2 += weights[i % weights.length] * n;
        }
        return (11 - sum2 % 11) % 11;
      }
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/MSI10.js
  var require_MSI10 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/MSI10.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _MSI2 = require_MSI();
      var _MSI3 = _interopRequireDefault(_MSI2);
      var _checksums = require_checksums();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var MSI10 = (function(_MSI) {
        _inherits(MSI102, _MSI);
        function MSI102(data, options) {
          _classCallCheck(this, MSI102);
          return _possibleConstructorReturn(this, (MSI102.__proto__ || Object.getPrototypeOf(MSI102)).call(this, data + (0, _checksums.mod10)(data), options));
        }
        return MSI102;
      })(_MSI3.default);
      exports.default = MSI10;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/MSI11.js
  var require_MSI11 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/MSI11.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _MSI2 = require_MSI();
      var _MSI3 = _interopRequireDefault(_MSI2);
      var _checksums = require_checksums();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var MSI11 = (function(_MSI) {
        _inherits(MSI112, _MSI);
        function MSI112(data, options) {
          _classCallCheck(this, MSI112);
          return _possibleConstructorReturn(this, (MSI112.__proto__ || Object.getPrototypeOf(MSI112)).call(this, data + (0, _checksums.mod11)(data), options));
        }
        return MSI112;
      })(_MSI3.default);
      exports.default = MSI11;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/MSI1010.js
  var require_MSI1010 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/MSI1010.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _MSI2 = require_MSI();
      var _MSI3 = _interopRequireDefault(_MSI2);
      var _checksums = require_checksums();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var MSI1010 = (function(_MSI) {
        _inherits(MSI10102, _MSI);
        function MSI10102(data, options) {
          _classCallCheck(this, MSI10102);
          data += (0, _checksums.mod10)(data);
          data += (0, _checksums.mod10)(data);
          return _possibleConstructorReturn(this, (MSI10102.__proto__ || Object.getPrototypeOf(MSI10102)).call(this, data, options));
        }
        return MSI10102;
      })(_MSI3.default);
      exports.default = MSI1010;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/MSI1110.js
  var require_MSI1110 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/MSI1110.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _MSI2 = require_MSI();
      var _MSI3 = _interopRequireDefault(_MSI2);
      var _checksums = require_checksums();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var MSI1110 = (function(_MSI) {
        _inherits(MSI11102, _MSI);
        function MSI11102(data, options) {
          _classCallCheck(this, MSI11102);
          data += (0, _checksums.mod11)(data);
          data += (0, _checksums.mod10)(data);
          return _possibleConstructorReturn(this, (MSI11102.__proto__ || Object.getPrototypeOf(MSI11102)).call(this, data, options));
        }
        return MSI11102;
      })(_MSI3.default);
      exports.default = MSI1110;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/MSI/index.js
  var require_MSI2 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/MSI/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.MSI1110 = exports.MSI1010 = exports.MSI11 = exports.MSI10 = exports.MSI = void 0;
      var _MSI = require_MSI();
      var _MSI2 = _interopRequireDefault(_MSI);
      var _MSI3 = require_MSI10();
      var _MSI4 = _interopRequireDefault(_MSI3);
      var _MSI5 = require_MSI11();
      var _MSI6 = _interopRequireDefault(_MSI5);
      var _MSI7 = require_MSI1010();
      var _MSI8 = _interopRequireDefault(_MSI7);
      var _MSI9 = require_MSI1110();
      var _MSI10 = _interopRequireDefault(_MSI9);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.MSI = _MSI2.default;
      exports.MSI10 = _MSI4.default;
      exports.MSI11 = _MSI6.default;
      exports.MSI1010 = _MSI8.default;
      exports.MSI1110 = _MSI10.default;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/pharmacode/index.js
  var require_pharmacode = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/pharmacode/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.pharmacode = void 0;
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var pharmacode = (function(_Barcode) {
        _inherits(pharmacode2, _Barcode);
        function pharmacode2(data, options) {
          _classCallCheck(this, pharmacode2);
          var _this = _possibleConstructorReturn(this, (pharmacode2.__proto__ || Object.getPrototypeOf(pharmacode2)).call(this, data, options));
          _this.number = parseInt(data, 10);
          return _this;
        }
        _createClass(pharmacode2, [{
          key: "encode",
          value: function encode2() {
            var z = this.number;
            var result = "";
            while (!isNaN(z) && z != 0) {
              if (z % 2 === 0) {
                result = "11100" + result;
                z = (z - 2) / 2;
              } else {
                result = "100" + result;
                z = (z - 1) / 2;
              }
            }
            result = result.slice(0, -2);
            return {
              data: result,
              text: this.text
            };
          }
        }, {
          key: "valid",
          value: function valid() {
            return this.number >= 3 && this.number <= 131070;
          }
        }]);
        return pharmacode2;
      })(_Barcode3.default);
      exports.pharmacode = pharmacode;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/codabar/index.js
  var require_codabar = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/codabar/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.codabar = void 0;
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var codabar = (function(_Barcode) {
        _inherits(codabar2, _Barcode);
        function codabar2(data, options) {
          _classCallCheck(this, codabar2);
          if (data.search(/^[0-9\-\$\:\.\+\/]+$/) === 0) {
            data = "A" + data + "A";
          }
          var _this = _possibleConstructorReturn(this, (codabar2.__proto__ || Object.getPrototypeOf(codabar2)).call(this, data.toUpperCase(), options));
          _this.text = _this.options.text || _this.text.replace(/[A-D]/g, "");
          return _this;
        }
        _createClass(codabar2, [{
          key: "valid",
          value: function valid() {
            return this.data.search(/^[A-D][0-9\-\$\:\.\+\/]+[A-D]$/) !== -1;
          }
        }, {
          key: "encode",
          value: function encode2() {
            var result = [];
            var encodings = this.getEncodings();
            for (var i = 0; i < this.data.length; i++) {
              result.push(encodings[this.data.charAt(i)]);
              if (i !== this.data.length - 1) {
                result.push("0");
              }
            }
            return {
              text: this.text,
              data: result.join("")
            };
          }
        }, {
          key: "getEncodings",
          value: function getEncodings() {
            return {
              "0": "101010011",
              "1": "101011001",
              "2": "101001011",
              "3": "110010101",
              "4": "101101001",
              "5": "110101001",
              "6": "100101011",
              "7": "100101101",
              "8": "100110101",
              "9": "110100101",
              "-": "101001101",
              "$": "101100101",
              ":": "1101011011",
              "/": "1101101011",
              ".": "1101101101",
              "+": "1011011011",
              "A": "1011001001",
              "B": "1001001011",
              "C": "1010010011",
              "D": "1010011001"
            };
          }
        }]);
        return codabar2;
      })(_Barcode3.default);
      exports.codabar = codabar;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE93/constants.js
  var require_constants4 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE93/constants.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var SYMBOLS = exports.SYMBOLS = [
        "0",
        "1",
        "2",
        "3",
        "4",
        "5",
        "6",
        "7",
        "8",
        "9",
        "A",
        "B",
        "C",
        "D",
        "E",
        "F",
        "G",
        "H",
        "I",
        "J",
        "K",
        "L",
        "M",
        "N",
        "O",
        "P",
        "Q",
        "R",
        "S",
        "T",
        "U",
        "V",
        "W",
        "X",
        "Y",
        "Z",
        "-",
        ".",
        " ",
        "$",
        "/",
        "+",
        "%",
        // Only used for csum and multi-symbols character encodings
        "($)",
        "(%)",
        "(/)",
        "(+)",
        // Start/Stop
        "ÿ"
      ];
      var BINARIES = exports.BINARIES = ["100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000", "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010", "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110", "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010", "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010", "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010", "101011110"];
      var MULTI_SYMBOLS = exports.MULTI_SYMBOLS = {
        "\0": ["(%)", "U"],
        "": ["($)", "A"],
        "": ["($)", "B"],
        "": ["($)", "C"],
        "": ["($)", "D"],
        "": ["($)", "E"],
        "": ["($)", "F"],
        "\x07": ["($)", "G"],
        "\b": ["($)", "H"],
        "	": ["($)", "I"],
        "\n": ["($)", "J"],
        "\v": ["($)", "K"],
        "\f": ["($)", "L"],
        "\r": ["($)", "M"],
        "": ["($)", "N"],
        "": ["($)", "O"],
        "": ["($)", "P"],
        "": ["($)", "Q"],
        "": ["($)", "R"],
        "": ["($)", "S"],
        "": ["($)", "T"],
        "": ["($)", "U"],
        "": ["($)", "V"],
        "": ["($)", "W"],
        "": ["($)", "X"],
        "": ["($)", "Y"],
        "": ["($)", "Z"],
        "\x1B": ["(%)", "A"],
        "": ["(%)", "B"],
        "": ["(%)", "C"],
        "": ["(%)", "D"],
        "": ["(%)", "E"],
        "!": ["(/)", "A"],
        '"': ["(/)", "B"],
        "#": ["(/)", "C"],
        "&": ["(/)", "F"],
        "'": ["(/)", "G"],
        "(": ["(/)", "H"],
        ")": ["(/)", "I"],
        "*": ["(/)", "J"],
        ",": ["(/)", "L"],
        ":": ["(/)", "Z"],
        ";": ["(%)", "F"],
        "<": ["(%)", "G"],
        "=": ["(%)", "H"],
        ">": ["(%)", "I"],
        "?": ["(%)", "J"],
        "@": ["(%)", "V"],
        "[": ["(%)", "K"],
        "\\": ["(%)", "L"],
        "]": ["(%)", "M"],
        "^": ["(%)", "N"],
        "_": ["(%)", "O"],
        "`": ["(%)", "W"],
        "a": ["(+)", "A"],
        "b": ["(+)", "B"],
        "c": ["(+)", "C"],
        "d": ["(+)", "D"],
        "e": ["(+)", "E"],
        "f": ["(+)", "F"],
        "g": ["(+)", "G"],
        "h": ["(+)", "H"],
        "i": ["(+)", "I"],
        "j": ["(+)", "J"],
        "k": ["(+)", "K"],
        "l": ["(+)", "L"],
        "m": ["(+)", "M"],
        "n": ["(+)", "N"],
        "o": ["(+)", "O"],
        "p": ["(+)", "P"],
        "q": ["(+)", "Q"],
        "r": ["(+)", "R"],
        "s": ["(+)", "S"],
        "t": ["(+)", "T"],
        "u": ["(+)", "U"],
        "v": ["(+)", "V"],
        "w": ["(+)", "W"],
        "x": ["(+)", "X"],
        "y": ["(+)", "Y"],
        "z": ["(+)", "Z"],
        "{": ["(%)", "P"],
        "|": ["(%)", "Q"],
        "}": ["(%)", "R"],
        "~": ["(%)", "S"],
        "": ["(%)", "T"]
      };
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE93/CODE93.js
  var require_CODE93 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE93/CODE93.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _constants = require_constants4();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE93 = (function(_Barcode) {
        _inherits(CODE932, _Barcode);
        function CODE932(data, options) {
          _classCallCheck(this, CODE932);
          return _possibleConstructorReturn(this, (CODE932.__proto__ || Object.getPrototypeOf(CODE932)).call(this, data, options));
        }
        _createClass(CODE932, [{
          key: "valid",
          value: function valid() {
            return /^[0-9A-Z\-. $/+%]+$/.test(this.data);
          }
        }, {
          key: "encode",
          value: function encode2() {
            var symbols = this.data.split("").flatMap(function(c) {
              return _constants.MULTI_SYMBOLS[c] || c;
            });
            var encoded = symbols.map(function(s) {
              return CODE932.getEncoding(s);
            }).join("");
            var csumC = CODE932.checksum(symbols, 20);
            var csumK = CODE932.checksum(symbols.concat(csumC), 15);
            return {
              text: this.text,
              data: (
                // Add the start bits
                CODE932.getEncoding("ÿ") + // Add the encoded bits
                encoded + // Add the checksum
                CODE932.getEncoding(csumC) + CODE932.getEncoding(csumK) + // Add the stop bits
                CODE932.getEncoding("ÿ") + // Add the termination bit
                "1"
              )
            };
          }
          // Get the binary encoding of a symbol
        }], [{
          key: "getEncoding",
          value: function getEncoding(symbol) {
            return _constants.BINARIES[CODE932.symbolValue(symbol)];
          }
          // Get the symbol for a symbol value
        }, {
          key: "getSymbol",
          value: function getSymbol(symbolValue) {
            return _constants.SYMBOLS[symbolValue];
          }
          // Get the symbol value of a symbol
        }, {
          key: "symbolValue",
          value: function symbolValue(symbol) {
            return _constants.SYMBOLS.indexOf(symbol);
          }
          // Calculate a checksum symbol
        }, {
          key: "checksum",
          value: function checksum(symbols, maxWeight) {
            var csum = symbols.slice().reverse().reduce(function(sum2, symbol, idx) {
              var weight = idx % maxWeight + 1;
              return sum2 + CODE932.symbolValue(symbol) * weight;
            }, 0);
            return CODE932.getSymbol(csum % 47);
          }
        }]);
        return CODE932;
      })(_Barcode3.default);
      exports.default = CODE93;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE93/CODE93FullASCII.js
  var require_CODE93FullASCII = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE93/CODE93FullASCII.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _CODE2 = require_CODE93();
      var _CODE3 = _interopRequireDefault(_CODE2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var CODE93FullASCII = (function(_CODE) {
        _inherits(CODE93FullASCII2, _CODE);
        function CODE93FullASCII2(data, options) {
          _classCallCheck(this, CODE93FullASCII2);
          return _possibleConstructorReturn(this, (CODE93FullASCII2.__proto__ || Object.getPrototypeOf(CODE93FullASCII2)).call(this, data, options));
        }
        _createClass(CODE93FullASCII2, [{
          key: "valid",
          value: function valid() {
            return /^[\x00-\x7f]+$/.test(this.data);
          }
        }]);
        return CODE93FullASCII2;
      })(_CODE3.default);
      exports.default = CODE93FullASCII;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/CODE93/index.js
  var require_CODE932 = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/CODE93/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.CODE93FullASCII = exports.CODE93 = void 0;
      var _CODE = require_CODE93();
      var _CODE2 = _interopRequireDefault(_CODE);
      var _CODE93FullASCII = require_CODE93FullASCII();
      var _CODE93FullASCII2 = _interopRequireDefault(_CODE93FullASCII);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.CODE93 = _CODE2.default;
      exports.CODE93FullASCII = _CODE93FullASCII2.default;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/GenericBarcode/index.js
  var require_GenericBarcode = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/GenericBarcode/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.GenericBarcode = void 0;
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _Barcode2 = require_Barcode();
      var _Barcode3 = _interopRequireDefault(_Barcode2);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var GenericBarcode = (function(_Barcode) {
        _inherits(GenericBarcode2, _Barcode);
        function GenericBarcode2(data, options) {
          _classCallCheck(this, GenericBarcode2);
          return _possibleConstructorReturn(this, (GenericBarcode2.__proto__ || Object.getPrototypeOf(GenericBarcode2)).call(this, data, options));
        }
        _createClass(GenericBarcode2, [{
          key: "encode",
          value: function encode2() {
            return {
              data: "10101010101010101010101010101010101010101",
              text: this.text
            };
          }
          // Resturn true/false if the string provided is valid for this encoder
        }, {
          key: "valid",
          value: function valid() {
            return true;
          }
        }]);
        return GenericBarcode2;
      })(_Barcode3.default);
      exports.GenericBarcode = GenericBarcode;
    }
  });

  // node_modules/jsbarcode/bin/barcodes/index.js
  var require_barcodes = __commonJS({
    "node_modules/jsbarcode/bin/barcodes/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _CODE = require_CODE39();
      var _CODE2 = require_CODE1282();
      var _EAN_UPC = require_EAN_UPC();
      var _ITF = require_ITF2();
      var _MSI = require_MSI2();
      var _pharmacode = require_pharmacode();
      var _codabar = require_codabar();
      var _CODE3 = require_CODE932();
      var _GenericBarcode = require_GenericBarcode();
      exports.default = {
        CODE39: _CODE.CODE39,
        CODE128: _CODE2.CODE128,
        CODE128A: _CODE2.CODE128A,
        CODE128B: _CODE2.CODE128B,
        CODE128C: _CODE2.CODE128C,
        EAN13: _EAN_UPC.EAN13,
        EAN8: _EAN_UPC.EAN8,
        EAN5: _EAN_UPC.EAN5,
        EAN2: _EAN_UPC.EAN2,
        UPC: _EAN_UPC.UPC,
        UPCE: _EAN_UPC.UPCE,
        ITF14: _ITF.ITF14,
        ITF: _ITF.ITF,
        MSI: _MSI.MSI,
        MSI10: _MSI.MSI10,
        MSI11: _MSI.MSI11,
        MSI1010: _MSI.MSI1010,
        MSI1110: _MSI.MSI1110,
        pharmacode: _pharmacode.pharmacode,
        codabar: _codabar.codabar,
        CODE93: _CODE3.CODE93,
        CODE93FullASCII: _CODE3.CODE93FullASCII,
        GenericBarcode: _GenericBarcode.GenericBarcode
      };
    }
  });

  // node_modules/jsbarcode/bin/help/merge.js
  var require_merge = __commonJS({
    "node_modules/jsbarcode/bin/help/merge.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _extends = Object.assign || function(target) {
        for (var i = 1; i < arguments.length; i++) {
          var source = arguments[i];
          for (var key in source) {
            if (Object.prototype.hasOwnProperty.call(source, key)) {
              target[key] = source[key];
            }
          }
        }
        return target;
      };
      exports.default = function(old, replaceObj) {
        return _extends({}, old, replaceObj);
      };
    }
  });

  // node_modules/jsbarcode/bin/help/linearizeEncodings.js
  var require_linearizeEncodings = __commonJS({
    "node_modules/jsbarcode/bin/help/linearizeEncodings.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = linearizeEncodings;
      function linearizeEncodings(encodings) {
        var linearEncodings = [];
        function nextLevel(encoded) {
          if (Array.isArray(encoded)) {
            for (var i = 0; i < encoded.length; i++) {
              nextLevel(encoded[i]);
            }
          } else {
            encoded.text = encoded.text || "";
            encoded.data = encoded.data || "";
            linearEncodings.push(encoded);
          }
        }
        nextLevel(encodings);
        return linearEncodings;
      }
    }
  });

  // node_modules/jsbarcode/bin/help/fixOptions.js
  var require_fixOptions = __commonJS({
    "node_modules/jsbarcode/bin/help/fixOptions.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = fixOptions;
      function fixOptions(options) {
        options.marginTop = options.marginTop || options.margin;
        options.marginBottom = options.marginBottom || options.margin;
        options.marginRight = options.marginRight || options.margin;
        options.marginLeft = options.marginLeft || options.margin;
        return options;
      }
    }
  });

  // node_modules/jsbarcode/bin/help/optionsFromStrings.js
  var require_optionsFromStrings = __commonJS({
    "node_modules/jsbarcode/bin/help/optionsFromStrings.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.default = optionsFromStrings;
      function optionsFromStrings(options) {
        var intOptions = ["width", "height", "textMargin", "fontSize", "margin", "marginTop", "marginBottom", "marginLeft", "marginRight"];
        for (var intOption in intOptions) {
          if (intOptions.hasOwnProperty(intOption)) {
            intOption = intOptions[intOption];
            if (typeof options[intOption] === "string") {
              options[intOption] = parseInt(options[intOption], 10);
            }
          }
        }
        if (typeof options["displayValue"] === "string") {
          options["displayValue"] = options["displayValue"] != "false";
        }
        return options;
      }
    }
  });

  // node_modules/jsbarcode/bin/options/defaults.js
  var require_defaults = __commonJS({
    "node_modules/jsbarcode/bin/options/defaults.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var defaults = {
        width: 2,
        height: 100,
        format: "auto",
        displayValue: true,
        fontOptions: "",
        font: "monospace",
        text: void 0,
        textAlign: "center",
        textPosition: "bottom",
        textMargin: 2,
        fontSize: 20,
        background: "#ffffff",
        lineColor: "#000000",
        margin: 10,
        marginTop: void 0,
        marginBottom: void 0,
        marginLeft: void 0,
        marginRight: void 0,
        valid: function valid() {
        }
      };
      exports.default = defaults;
    }
  });

  // node_modules/jsbarcode/bin/help/getOptionsFromElement.js
  var require_getOptionsFromElement = __commonJS({
    "node_modules/jsbarcode/bin/help/getOptionsFromElement.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _optionsFromStrings = require_optionsFromStrings();
      var _optionsFromStrings2 = _interopRequireDefault(_optionsFromStrings);
      var _defaults = require_defaults();
      var _defaults2 = _interopRequireDefault(_defaults);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function getOptionsFromElement(element) {
        var options = {};
        for (var property in _defaults2.default) {
          if (_defaults2.default.hasOwnProperty(property)) {
            if (element.hasAttribute("jsbarcode-" + property.toLowerCase())) {
              options[property] = element.getAttribute("jsbarcode-" + property.toLowerCase());
            }
            if (element.hasAttribute("data-" + property.toLowerCase())) {
              options[property] = element.getAttribute("data-" + property.toLowerCase());
            }
          }
        }
        options["value"] = element.getAttribute("jsbarcode-value") || element.getAttribute("data-value");
        options = (0, _optionsFromStrings2.default)(options);
        return options;
      }
      exports.default = getOptionsFromElement;
    }
  });

  // node_modules/jsbarcode/bin/renderers/shared.js
  var require_shared = __commonJS({
    "node_modules/jsbarcode/bin/renderers/shared.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      exports.getTotalWidthOfEncodings = exports.calculateEncodingAttributes = exports.getBarcodePadding = exports.getEncodingHeight = exports.getMaximumHeightOfEncodings = void 0;
      var _merge = require_merge();
      var _merge2 = _interopRequireDefault(_merge);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function getEncodingHeight(encoding, options) {
        return options.height + (options.displayValue && encoding.text.length > 0 ? options.fontSize + options.textMargin : 0) + options.marginTop + options.marginBottom;
      }
      function getBarcodePadding(textWidth, barcodeWidth, options) {
        if (options.displayValue && barcodeWidth < textWidth) {
          if (options.textAlign == "center") {
            return Math.floor((textWidth - barcodeWidth) / 2);
          } else if (options.textAlign == "left") {
            return 0;
          } else if (options.textAlign == "right") {
            return Math.floor(textWidth - barcodeWidth);
          }
        }
        return 0;
      }
      function calculateEncodingAttributes(encodings, barcodeOptions, context) {
        for (var i = 0; i < encodings.length; i++) {
          var encoding = encodings[i];
          var options = (0, _merge2.default)(barcodeOptions, encoding.options);
          var textWidth;
          if (options.displayValue) {
            textWidth = messureText(encoding.text, options, context);
          } else {
            textWidth = 0;
          }
          var barcodeWidth = encoding.data.length * options.width;
          encoding.width = Math.ceil(Math.max(textWidth, barcodeWidth));
          encoding.height = getEncodingHeight(encoding, options);
          encoding.barcodePadding = getBarcodePadding(textWidth, barcodeWidth, options);
        }
      }
      function getTotalWidthOfEncodings(encodings) {
        var totalWidth = 0;
        for (var i = 0; i < encodings.length; i++) {
          totalWidth += encodings[i].width;
        }
        return totalWidth;
      }
      function getMaximumHeightOfEncodings(encodings) {
        var maxHeight = 0;
        for (var i = 0; i < encodings.length; i++) {
          if (encodings[i].height > maxHeight) {
            maxHeight = encodings[i].height;
          }
        }
        return maxHeight;
      }
      function messureText(string, options, context) {
        var ctx;
        if (context) {
          ctx = context;
        } else if (typeof document !== "undefined") {
          ctx = document.createElement("canvas").getContext("2d");
        } else {
          return 0;
        }
        ctx.font = options.fontOptions + " " + options.fontSize + "px " + options.font;
        var measureTextResult = ctx.measureText(string);
        if (!measureTextResult) {
          return 0;
        }
        var size = measureTextResult.width;
        return size;
      }
      exports.getMaximumHeightOfEncodings = getMaximumHeightOfEncodings;
      exports.getEncodingHeight = getEncodingHeight;
      exports.getBarcodePadding = getBarcodePadding;
      exports.calculateEncodingAttributes = calculateEncodingAttributes;
      exports.getTotalWidthOfEncodings = getTotalWidthOfEncodings;
    }
  });

  // node_modules/jsbarcode/bin/renderers/canvas.js
  var require_canvas = __commonJS({
    "node_modules/jsbarcode/bin/renderers/canvas.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _merge = require_merge();
      var _merge2 = _interopRequireDefault(_merge);
      var _shared = require_shared();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      var CanvasRenderer = (function() {
        function CanvasRenderer2(canvas, encodings, options) {
          _classCallCheck(this, CanvasRenderer2);
          this.canvas = canvas;
          this.encodings = encodings;
          this.options = options;
        }
        _createClass(CanvasRenderer2, [{
          key: "render",
          value: function render() {
            if (!this.canvas.getContext) {
              throw new Error("The browser does not support canvas.");
            }
            this.prepareCanvas();
            for (var i = 0; i < this.encodings.length; i++) {
              var encodingOptions = (0, _merge2.default)(this.options, this.encodings[i].options);
              this.drawCanvasBarcode(encodingOptions, this.encodings[i]);
              this.drawCanvasText(encodingOptions, this.encodings[i]);
              this.moveCanvasDrawing(this.encodings[i]);
            }
            this.restoreCanvas();
          }
        }, {
          key: "prepareCanvas",
          value: function prepareCanvas() {
            var ctx = this.canvas.getContext("2d");
            ctx.save();
            (0, _shared.calculateEncodingAttributes)(this.encodings, this.options, ctx);
            var totalWidth = (0, _shared.getTotalWidthOfEncodings)(this.encodings);
            var maxHeight = (0, _shared.getMaximumHeightOfEncodings)(this.encodings);
            this.canvas.width = totalWidth + this.options.marginLeft + this.options.marginRight;
            this.canvas.height = maxHeight;
            ctx.clearRect(0, 0, this.canvas.width, this.canvas.height);
            if (this.options.background) {
              ctx.fillStyle = this.options.background;
              ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
            }
            ctx.translate(this.options.marginLeft, 0);
          }
        }, {
          key: "drawCanvasBarcode",
          value: function drawCanvasBarcode(options, encoding) {
            var ctx = this.canvas.getContext("2d");
            var binary = encoding.data;
            var yFrom;
            if (options.textPosition == "top") {
              yFrom = options.marginTop + options.fontSize + options.textMargin;
            } else {
              yFrom = options.marginTop;
            }
            ctx.fillStyle = options.lineColor;
            for (var b = 0; b < binary.length; b++) {
              var x = b * options.width + encoding.barcodePadding;
              if (binary[b] === "1") {
                ctx.fillRect(x, yFrom, options.width, options.height);
              } else if (binary[b]) {
                ctx.fillRect(x, yFrom, options.width, options.height * binary[b]);
              }
            }
          }
        }, {
          key: "drawCanvasText",
          value: function drawCanvasText(options, encoding) {
            var ctx = this.canvas.getContext("2d");
            var font = options.fontOptions + " " + options.fontSize + "px " + options.font;
            if (options.displayValue) {
              var x, y;
              if (options.textPosition == "top") {
                y = options.marginTop + options.fontSize - options.textMargin;
              } else {
                y = options.height + options.textMargin + options.marginTop + options.fontSize;
              }
              ctx.font = font;
              if (options.textAlign == "left" || encoding.barcodePadding > 0) {
                x = 0;
                ctx.textAlign = "left";
              } else if (options.textAlign == "right") {
                x = encoding.width - 1;
                ctx.textAlign = "right";
              } else {
                x = encoding.width / 2;
                ctx.textAlign = "center";
              }
              ctx.fillText(encoding.text, x, y);
            }
          }
        }, {
          key: "moveCanvasDrawing",
          value: function moveCanvasDrawing(encoding) {
            var ctx = this.canvas.getContext("2d");
            ctx.translate(encoding.width, 0);
          }
        }, {
          key: "restoreCanvas",
          value: function restoreCanvas() {
            var ctx = this.canvas.getContext("2d");
            ctx.restore();
          }
        }]);
        return CanvasRenderer2;
      })();
      exports.default = CanvasRenderer;
    }
  });

  // node_modules/jsbarcode/bin/renderers/svg.js
  var require_svg = __commonJS({
    "node_modules/jsbarcode/bin/renderers/svg.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      var _merge = require_merge();
      var _merge2 = _interopRequireDefault(_merge);
      var _shared = require_shared();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      var svgns = "http://www.w3.org/2000/svg";
      var SVGRenderer = (function() {
        function SVGRenderer2(svg, encodings, options) {
          _classCallCheck(this, SVGRenderer2);
          this.svg = svg;
          this.encodings = encodings;
          this.options = options;
          this.document = options.xmlDocument || document;
        }
        _createClass(SVGRenderer2, [{
          key: "render",
          value: function render() {
            var currentX = this.options.marginLeft;
            this.prepareSVG();
            for (var i = 0; i < this.encodings.length; i++) {
              var encoding = this.encodings[i];
              var encodingOptions = (0, _merge2.default)(this.options, encoding.options);
              var group = this.createGroup(currentX, encodingOptions.marginTop, this.svg);
              this.setGroupOptions(group, encodingOptions);
              this.drawSvgBarcode(group, encodingOptions, encoding);
              this.drawSVGText(group, encodingOptions, encoding);
              currentX += encoding.width;
            }
          }
        }, {
          key: "prepareSVG",
          value: function prepareSVG() {
            while (this.svg.firstChild) {
              this.svg.removeChild(this.svg.firstChild);
            }
            (0, _shared.calculateEncodingAttributes)(this.encodings, this.options);
            var totalWidth = (0, _shared.getTotalWidthOfEncodings)(this.encodings);
            var maxHeight = (0, _shared.getMaximumHeightOfEncodings)(this.encodings);
            var width = totalWidth + this.options.marginLeft + this.options.marginRight;
            this.setSvgAttributes(width, maxHeight);
            if (this.options.background) {
              this.drawRect(0, 0, width, maxHeight, this.svg).setAttribute("fill", this.options.background);
            }
          }
        }, {
          key: "drawSvgBarcode",
          value: function drawSvgBarcode(parent, options, encoding) {
            var binary = encoding.data;
            var yFrom;
            if (options.textPosition == "top") {
              yFrom = options.fontSize + options.textMargin;
            } else {
              yFrom = 0;
            }
            var barWidth = 0;
            var x = 0;
            for (var b = 0; b < binary.length; b++) {
              x = b * options.width + encoding.barcodePadding;
              if (binary[b] === "1") {
                barWidth++;
              } else if (barWidth > 0) {
                this.drawRect(x - options.width * barWidth, yFrom, options.width * barWidth, options.height, parent);
                barWidth = 0;
              }
            }
            if (barWidth > 0) {
              this.drawRect(x - options.width * (barWidth - 1), yFrom, options.width * barWidth, options.height, parent);
            }
          }
        }, {
          key: "drawSVGText",
          value: function drawSVGText(parent, options, encoding) {
            var textElem = this.document.createElementNS(svgns, "text");
            if (options.displayValue) {
              var x, y;
              textElem.setAttribute("font-family", options.font);
              textElem.setAttribute("font-size", options.fontSize);
              if (options.fontOptions.includes("bold")) {
                textElem.setAttribute("font-weight", "bold");
              }
              if (options.fontOptions.includes("italic")) {
                textElem.setAttribute("font-style", "italic");
              }
              if (options.textPosition == "top") {
                y = options.fontSize - options.textMargin;
              } else {
                y = options.height + options.textMargin + options.fontSize;
              }
              if (options.textAlign == "left" || encoding.barcodePadding > 0) {
                x = 0;
                textElem.setAttribute("text-anchor", "start");
              } else if (options.textAlign == "right") {
                x = encoding.width - 1;
                textElem.setAttribute("text-anchor", "end");
              } else {
                x = encoding.width / 2;
                textElem.setAttribute("text-anchor", "middle");
              }
              textElem.setAttribute("x", x);
              textElem.setAttribute("y", y);
              textElem.appendChild(this.document.createTextNode(encoding.text));
              parent.appendChild(textElem);
            }
          }
        }, {
          key: "setSvgAttributes",
          value: function setSvgAttributes(width, height) {
            var svg = this.svg;
            svg.setAttribute("width", width + "px");
            svg.setAttribute("height", height + "px");
            svg.setAttribute("x", "0px");
            svg.setAttribute("y", "0px");
            svg.setAttribute("viewBox", "0 0 " + width + " " + height);
            svg.setAttribute("xmlns", svgns);
            svg.setAttribute("version", "1.1");
          }
        }, {
          key: "createGroup",
          value: function createGroup(x, y, parent) {
            var group = this.document.createElementNS(svgns, "g");
            group.setAttribute("transform", "translate(" + x + ", " + y + ")");
            parent.appendChild(group);
            return group;
          }
        }, {
          key: "setGroupOptions",
          value: function setGroupOptions(group, options) {
            group.setAttribute("fill", options.lineColor);
          }
        }, {
          key: "drawRect",
          value: function drawRect(x, y, width, height, parent) {
            var rect = this.document.createElementNS(svgns, "rect");
            rect.setAttribute("x", x);
            rect.setAttribute("y", y);
            rect.setAttribute("width", width);
            rect.setAttribute("height", height);
            parent.appendChild(rect);
            return rect;
          }
        }]);
        return SVGRenderer2;
      })();
      exports.default = SVGRenderer;
    }
  });

  // node_modules/jsbarcode/bin/renderers/object.js
  var require_object = __commonJS({
    "node_modules/jsbarcode/bin/renderers/object.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      var ObjectRenderer = (function() {
        function ObjectRenderer2(object, encodings, options) {
          _classCallCheck(this, ObjectRenderer2);
          this.object = object;
          this.encodings = encodings;
          this.options = options;
        }
        _createClass(ObjectRenderer2, [{
          key: "render",
          value: function render() {
            this.object.encodings = this.encodings;
          }
        }]);
        return ObjectRenderer2;
      })();
      exports.default = ObjectRenderer;
    }
  });

  // node_modules/jsbarcode/bin/renderers/index.js
  var require_renderers = __commonJS({
    "node_modules/jsbarcode/bin/renderers/index.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _canvas = require_canvas();
      var _canvas2 = _interopRequireDefault(_canvas);
      var _svg = require_svg();
      var _svg2 = _interopRequireDefault(_svg);
      var _object = require_object();
      var _object2 = _interopRequireDefault(_object);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      exports.default = { CanvasRenderer: _canvas2.default, SVGRenderer: _svg2.default, ObjectRenderer: _object2.default };
    }
  });

  // node_modules/jsbarcode/bin/exceptions/exceptions.js
  var require_exceptions = __commonJS({
    "node_modules/jsbarcode/bin/exceptions/exceptions.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      function _possibleConstructorReturn(self2, call) {
        if (!self2) {
          throw new ReferenceError("this hasn't been initialised - super() hasn't been called");
        }
        return call && (typeof call === "object" || typeof call === "function") ? call : self2;
      }
      function _inherits(subClass, superClass) {
        if (typeof superClass !== "function" && superClass !== null) {
          throw new TypeError("Super expression must either be null or a function, not " + typeof superClass);
        }
        subClass.prototype = Object.create(superClass && superClass.prototype, { constructor: { value: subClass, enumerable: false, writable: true, configurable: true } });
        if (superClass) Object.setPrototypeOf ? Object.setPrototypeOf(subClass, superClass) : subClass.__proto__ = superClass;
      }
      var InvalidInputException = (function(_Error) {
        _inherits(InvalidInputException2, _Error);
        function InvalidInputException2(symbology, input2) {
          _classCallCheck(this, InvalidInputException2);
          var _this = _possibleConstructorReturn(this, (InvalidInputException2.__proto__ || Object.getPrototypeOf(InvalidInputException2)).call(this));
          _this.name = "InvalidInputException";
          _this.symbology = symbology;
          _this.input = input2;
          _this.message = '"' + _this.input + '" is not a valid input for ' + _this.symbology;
          return _this;
        }
        return InvalidInputException2;
      })(Error);
      var InvalidElementException = (function(_Error2) {
        _inherits(InvalidElementException2, _Error2);
        function InvalidElementException2() {
          _classCallCheck(this, InvalidElementException2);
          var _this2 = _possibleConstructorReturn(this, (InvalidElementException2.__proto__ || Object.getPrototypeOf(InvalidElementException2)).call(this));
          _this2.name = "InvalidElementException";
          _this2.message = "Not supported type to render on";
          return _this2;
        }
        return InvalidElementException2;
      })(Error);
      var NoElementException = (function(_Error3) {
        _inherits(NoElementException2, _Error3);
        function NoElementException2() {
          _classCallCheck(this, NoElementException2);
          var _this3 = _possibleConstructorReturn(this, (NoElementException2.__proto__ || Object.getPrototypeOf(NoElementException2)).call(this));
          _this3.name = "NoElementException";
          _this3.message = "No element to render on.";
          return _this3;
        }
        return NoElementException2;
      })(Error);
      exports.InvalidInputException = InvalidInputException;
      exports.InvalidElementException = InvalidElementException;
      exports.NoElementException = NoElementException;
    }
  });

  // node_modules/jsbarcode/bin/help/getRenderProperties.js
  var require_getRenderProperties = __commonJS({
    "node_modules/jsbarcode/bin/help/getRenderProperties.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _typeof = typeof Symbol === "function" && typeof Symbol.iterator === "symbol" ? function(obj) {
        return typeof obj;
      } : function(obj) {
        return obj && typeof Symbol === "function" && obj.constructor === Symbol && obj !== Symbol.prototype ? "symbol" : typeof obj;
      };
      var _getOptionsFromElement = require_getOptionsFromElement();
      var _getOptionsFromElement2 = _interopRequireDefault(_getOptionsFromElement);
      var _renderers = require_renderers();
      var _renderers2 = _interopRequireDefault(_renderers);
      var _exceptions = require_exceptions();
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      function getRenderProperties(element) {
        if (typeof element === "string") {
          return querySelectedRenderProperties(element);
        } else if (Array.isArray(element)) {
          var returnArray = [];
          for (var i = 0; i < element.length; i++) {
            returnArray.push(getRenderProperties(element[i]));
          }
          return returnArray;
        } else if (typeof HTMLCanvasElement !== "undefined" && element instanceof HTMLImageElement) {
          return newCanvasRenderProperties(element);
        } else if (element && element.nodeName && element.nodeName.toLowerCase() === "svg" || typeof SVGElement !== "undefined" && element instanceof SVGElement) {
          return {
            element,
            options: (0, _getOptionsFromElement2.default)(element),
            renderer: _renderers2.default.SVGRenderer
          };
        } else if (typeof HTMLCanvasElement !== "undefined" && element instanceof HTMLCanvasElement) {
          return {
            element,
            options: (0, _getOptionsFromElement2.default)(element),
            renderer: _renderers2.default.CanvasRenderer
          };
        } else if (element && element.getContext) {
          return {
            element,
            renderer: _renderers2.default.CanvasRenderer
          };
        } else if (element && (typeof element === "undefined" ? "undefined" : _typeof(element)) === "object" && !element.nodeName) {
          return {
            element,
            renderer: _renderers2.default.ObjectRenderer
          };
        } else {
          throw new _exceptions.InvalidElementException();
        }
      }
      function querySelectedRenderProperties(string) {
        var selector = document.querySelectorAll(string);
        if (selector.length === 0) {
          return void 0;
        } else {
          var returnArray = [];
          for (var i = 0; i < selector.length; i++) {
            returnArray.push(getRenderProperties(selector[i]));
          }
          return returnArray;
        }
      }
      function newCanvasRenderProperties(imgElement) {
        var canvas = document.createElement("canvas");
        return {
          element: canvas,
          options: (0, _getOptionsFromElement2.default)(imgElement),
          renderer: _renderers2.default.CanvasRenderer,
          afterRender: function afterRender() {
            imgElement.setAttribute("src", canvas.toDataURL());
          }
        };
      }
      exports.default = getRenderProperties;
    }
  });

  // node_modules/jsbarcode/bin/exceptions/ErrorHandler.js
  var require_ErrorHandler = __commonJS({
    "node_modules/jsbarcode/bin/exceptions/ErrorHandler.js"(exports) {
      "use strict";
      Object.defineProperty(exports, "__esModule", {
        value: true
      });
      var _createClass = /* @__PURE__ */ (function() {
        function defineProperties(target, props) {
          for (var i = 0; i < props.length; i++) {
            var descriptor = props[i];
            descriptor.enumerable = descriptor.enumerable || false;
            descriptor.configurable = true;
            if ("value" in descriptor) descriptor.writable = true;
            Object.defineProperty(target, descriptor.key, descriptor);
          }
        }
        return function(Constructor, protoProps, staticProps) {
          if (protoProps) defineProperties(Constructor.prototype, protoProps);
          if (staticProps) defineProperties(Constructor, staticProps);
          return Constructor;
        };
      })();
      function _classCallCheck(instance, Constructor) {
        if (!(instance instanceof Constructor)) {
          throw new TypeError("Cannot call a class as a function");
        }
      }
      var ErrorHandler = (function() {
        function ErrorHandler2(api2) {
          _classCallCheck(this, ErrorHandler2);
          this.api = api2;
        }
        _createClass(ErrorHandler2, [{
          key: "handleCatch",
          value: function handleCatch(e) {
            if (e.name === "InvalidInputException") {
              if (this.api._options.valid !== this.api._defaults.valid) {
                this.api._options.valid(false);
              } else {
                throw e.message;
              }
            } else {
              throw e;
            }
            this.api.render = function() {
            };
          }
        }, {
          key: "wrapBarcodeCall",
          value: function wrapBarcodeCall(func) {
            try {
              var result = func.apply(void 0, arguments);
              this.api._options.valid(true);
              return result;
            } catch (e) {
              this.handleCatch(e);
              return this.api;
            }
          }
        }]);
        return ErrorHandler2;
      })();
      exports.default = ErrorHandler;
    }
  });

  // node_modules/jsbarcode/bin/JsBarcode.js
  var require_JsBarcode = __commonJS({
    "node_modules/jsbarcode/bin/JsBarcode.js"(exports, module) {
      "use strict";
      var _barcodes = require_barcodes();
      var _barcodes2 = _interopRequireDefault(_barcodes);
      var _merge = require_merge();
      var _merge2 = _interopRequireDefault(_merge);
      var _linearizeEncodings = require_linearizeEncodings();
      var _linearizeEncodings2 = _interopRequireDefault(_linearizeEncodings);
      var _fixOptions = require_fixOptions();
      var _fixOptions2 = _interopRequireDefault(_fixOptions);
      var _getRenderProperties = require_getRenderProperties();
      var _getRenderProperties2 = _interopRequireDefault(_getRenderProperties);
      var _optionsFromStrings = require_optionsFromStrings();
      var _optionsFromStrings2 = _interopRequireDefault(_optionsFromStrings);
      var _ErrorHandler = require_ErrorHandler();
      var _ErrorHandler2 = _interopRequireDefault(_ErrorHandler);
      var _exceptions = require_exceptions();
      var _defaults = require_defaults();
      var _defaults2 = _interopRequireDefault(_defaults);
      function _interopRequireDefault(obj) {
        return obj && obj.__esModule ? obj : { default: obj };
      }
      var API = function API2() {
      };
      var JsBarcode2 = function JsBarcode3(element, text2, options) {
        var api2 = new API();
        if (typeof element === "undefined") {
          throw Error("No element to render on was provided.");
        }
        api2._renderProperties = (0, _getRenderProperties2.default)(element);
        api2._encodings = [];
        api2._options = _defaults2.default;
        api2._errorHandler = new _ErrorHandler2.default(api2);
        if (typeof text2 !== "undefined") {
          options = options || {};
          if (!options.format) {
            options.format = autoSelectBarcode();
          }
          api2.options(options)[options.format](text2, options).render();
        }
        return api2;
      };
      JsBarcode2.getModule = function(name2) {
        return _barcodes2.default[name2];
      };
      for (name in _barcodes2.default) {
        if (_barcodes2.default.hasOwnProperty(name)) {
          registerBarcode(_barcodes2.default, name);
        }
      }
      var name;
      function registerBarcode(barcodes, name2) {
        API.prototype[name2] = API.prototype[name2.toUpperCase()] = API.prototype[name2.toLowerCase()] = function(text2, options) {
          var api2 = this;
          return api2._errorHandler.wrapBarcodeCall(function() {
            options.text = typeof options.text === "undefined" ? void 0 : "" + options.text;
            var newOptions = (0, _merge2.default)(api2._options, options);
            newOptions = (0, _optionsFromStrings2.default)(newOptions);
            var Encoder = barcodes[name2];
            var encoded = encode2(text2, Encoder, newOptions);
            api2._encodings.push(encoded);
            return api2;
          });
        };
      }
      function encode2(text2, Encoder, options) {
        text2 = "" + text2;
        var encoder2 = new Encoder(text2, options);
        if (!encoder2.valid()) {
          throw new _exceptions.InvalidInputException(encoder2.constructor.name, text2);
        }
        var encoded = encoder2.encode();
        encoded = (0, _linearizeEncodings2.default)(encoded);
        for (var i = 0; i < encoded.length; i++) {
          encoded[i].options = (0, _merge2.default)(options, encoded[i].options);
        }
        return encoded;
      }
      function autoSelectBarcode() {
        if (_barcodes2.default["CODE128"]) {
          return "CODE128";
        }
        return Object.keys(_barcodes2.default)[0];
      }
      API.prototype.options = function(options) {
        this._options = (0, _merge2.default)(this._options, options);
        return this;
      };
      API.prototype.blank = function(size) {
        var zeroes = new Array(size + 1).join("0");
        this._encodings.push({ data: zeroes });
        return this;
      };
      API.prototype.init = function() {
        if (!this._renderProperties) {
          return;
        }
        if (!Array.isArray(this._renderProperties)) {
          this._renderProperties = [this._renderProperties];
        }
        var renderProperty;
        for (var i in this._renderProperties) {
          renderProperty = this._renderProperties[i];
          var options = (0, _merge2.default)(this._options, renderProperty.options);
          if (options.format == "auto") {
            options.format = autoSelectBarcode();
          }
          this._errorHandler.wrapBarcodeCall(function() {
            var text2 = options.value;
            var Encoder = _barcodes2.default[options.format.toUpperCase()];
            var encoded = encode2(text2, Encoder, options);
            render(renderProperty, encoded, options);
          });
        }
      };
      API.prototype.render = function() {
        if (!this._renderProperties) {
          throw new _exceptions.NoElementException();
        }
        if (Array.isArray(this._renderProperties)) {
          for (var i = 0; i < this._renderProperties.length; i++) {
            render(this._renderProperties[i], this._encodings, this._options);
          }
        } else {
          render(this._renderProperties, this._encodings, this._options);
        }
        return this;
      };
      API.prototype._defaults = _defaults2.default;
      function render(renderProperties, encodings, options) {
        encodings = (0, _linearizeEncodings2.default)(encodings);
        for (var i = 0; i < encodings.length; i++) {
          encodings[i].options = (0, _merge2.default)(options, encodings[i].options);
          (0, _fixOptions2.default)(encodings[i].options);
        }
        (0, _fixOptions2.default)(options);
        var Renderer = renderProperties.renderer;
        var renderer = new Renderer(renderProperties.element, encodings, options);
        renderer.render();
        if (renderProperties.afterRender) {
          renderProperties.afterRender();
        }
      }
      if (typeof window !== "undefined") {
        window.JsBarcode = JsBarcode2;
      }
      if (typeof jQuery !== "undefined") {
        jQuery.fn.JsBarcode = function(content, options) {
          var elementArray = [];
          jQuery(this).each(function() {
            elementArray.push(this);
          });
          return JsBarcode2(elementArray, content, options);
        };
      }
      module.exports = JsBarcode2;
    }
  });

  // client/src/core/dom.js
  function $(selector, root = document) {
    return root.querySelector(selector);
  }
  function $$(selector, root = document) {
    return Array.from(root.querySelectorAll(selector));
  }
  function toast(message, isError = false) {
    const el = $("#toast");
    el.textContent = message;
    el.className = isError ? "toast err" : "toast";
    clearTimeout(toast.timer);
    toast.timer = setTimeout(() => el.classList.add("hidden"), 2400);
  }
  function patchHtml(el, html) {
    const fresh = document.createElement("template");
    fresh.innerHTML = html;
    patchChildren(el, fresh.content);
  }
  function patchChildren(target, source) {
    const now = target.childNodes;
    const next = Array.from(source.childNodes);
    if (now.length !== next.length) {
      target.replaceChildren(...next);
      return;
    }
    next.forEach((node, i) => {
      const kept = now[i];
      if (kept.isEqualNode(node)) return;
      if (kept.nodeType === Node.ELEMENT_NODE && kept.cloneNode(false).isEqualNode(node.cloneNode(false))) {
        patchChildren(kept, node);
      } else kept.replaceWith(node);
    });
  }

  // client/src/core/dates.js
  function today(now = /* @__PURE__ */ new Date()) {
    return `${now.getFullYear()}-${twoDigits(now.getMonth() + 1)}-${twoDigits(now.getDate())}`;
  }
  function twoDigits(n) {
    return String(n).padStart(2, "0");
  }
  var DATE_FORMAT = new Intl.DateTimeFormat("bn-BD", { day: "2-digit", month: "short", year: "numeric" });
  var shownDates = /* @__PURE__ */ new Map();
  function fmtDate(value2) {
    if (value2 === void 0 || value2 === null || value2 === "") return "";
    try {
      const text2 = `${value2}T00:00:00`;
      let shown2 = shownDates.get(text2);
      if (shown2 === void 0) {
        const date = new Date(text2);
        shown2 = Number.isNaN(date.getTime()) ? date.toLocaleDateString("bn-BD") : DATE_FORMAT.format(date);
        if (shownDates.size >= 1e4) shownDates.clear();
        shownDates.set(text2, shown2);
      }
      return shown2;
    } catch (e) {
      return value2;
    }
  }
  function shiftMonths(day, months) {
    const [y, m, d] = String(day).split("-").map(Number);
    const first = new Date(Date.UTC(y, m - 1 + months, 1));
    const last = new Date(Date.UTC(first.getUTCFullYear(), first.getUTCMonth() + 1, 0)).getUTCDate();
    first.setUTCDate(Math.min(d, last));
    return first.toISOString().slice(0, 10);
  }
  function daysBetween(from, to) {
    const a = Date.parse(`${from}T00:00:00Z`);
    const b = Date.parse(`${to}T00:00:00Z`);
    return Number.isNaN(a) || Number.isNaN(b) ? 0 : Math.round((b - a) / 864e5);
  }
  function monthEnd(day) {
    const [y, m] = day.split("-").map(Number);
    return new Date(Date.UTC(y, m, 0)).toISOString().slice(0, 10);
  }

  // client/src/core/numbers.js
  function num(value2) {
    let n;
    try {
      n = Number(value2);
    } catch (e) {
      return 0;
    }
    return Number.isNaN(n) ? 0 : n;
  }
  function sum(list, pick) {
    return (list || []).reduce((total, item) => total + num(pick(item)), 0);
  }
  function toPaisa(value2) {
    const n = num(value2);
    return Math.sign(n) * Math.round(Number((Math.abs(n) * 100).toPrecision(15))) / 100;
  }
  function allWhole(values) {
    return values.every((v) => Number.isInteger(toPaisa(v)));
  }

  // client/src/core/digits.js
  var NUMBER_FORMAT = new Intl.NumberFormat("bn-BD");
  function numText(value2) {
    return NUMBER_FORMAT.format(num(value2));
  }
  var MONEY_FORMAT = new Intl.NumberFormat("bn-BD", { maximumFractionDigits: 2 });
  function money(value2) {
    return `${MONEY_FORMAT.format(toPaisa(value2) + 0)} ৳`;
  }
  function yard(value2) {
    return `${numText(value2)} ইউনিট`;
  }
  function roll(value2) {
    return `${numText(value2)} বক্স`;
  }
  var BENGALI_DIGITS = "০১২৩৪৫৬৭৮৯";
  function latinDigits(text2) {
    return text2.replace(/[০-৯]/g, (d) => String(d.charCodeAt(0) - 2534));
  }

  // client/src/core/helpers.js
  function nextTask() {
    return new Promise((resolve) => setTimeout(resolve, 0));
  }
  function uid(prefix) {
    return `${prefix}-${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 7)}`;
  }
  function nextInvoice(prefix, bills) {
    const count = (Number(bills) || 0) + 100;
    return `${prefix}-${(/* @__PURE__ */ new Date()).getFullYear()}-${String(count).padStart(3, "0")}`;
  }
  var ESCAPES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };
  function esc(value2) {
    if (value2 === void 0 || value2 === null) return "";
    return String(value2).replace(/[&<>"']/g, (c) => ESCAPES[c]);
  }
  function errText(error) {
    return error && error.message || "সংরক্ষণ হয়নি";
  }

  // client/src/model/account-list.js
  var CASH = "cash";
  var ACCOUNT_KINDS = [["cash", "নগদ"], ["wallet", "মোবাইল ওয়ালেট"], ["bank", "ব্যাংক"]];
  function defaultAccounts() {
    const account = (id, name, kind) => ({ id, name, kind, opening: 0, openingDate: "" });
    return [
      account(CASH, "ক্যাশ বাক্স", "cash"),
      account("bkash", "বিকাশ", "wallet"),
      account("nagad", "নগদ ওয়ালেট", "wallet"),
      account("rocket", "রকেট", "wallet"),
      account("bank", "ব্যাংক", "bank")
    ];
  }

  // client/src/model/years.js
  var DEFAULT_YEAR_START = 7;
  var MONTHS = ["জানুয়ারি", "ফেব্রুয়ারি", "মার্চ", "এপ্রিল", "মে", "জুন", "জুলাই", "আগস্ট", "সেপ্টেম্বর", "অক্টোবর", "নভেম্বর", "ডিসেম্বর"];
  function yearStartMonth(doc) {
    const m = Number(doc.settings && doc.settings.yearStartMonth);
    return Number.isInteger(m) && m >= 1 && m <= 12 ? m : DEFAULT_YEAR_START;
  }
  function dayBefore(day) {
    const d = /* @__PURE__ */ new Date(`${day}T00:00:00Z`);
    d.setUTCDate(d.getUTCDate() - 1);
    return d.toISOString().slice(0, 10);
  }
  function yearOf(day, startMonth) {
    const y = Number(day.slice(0, 4));
    const m = Number(day.slice(5, 7));
    const startYear = m >= startMonth ? y : y - 1;
    const from = `${startYear}-${String(startMonth).padStart(2, "0")}-01`;
    return { from, to: dayBefore(shiftMonths(from, 12)) };
  }
  function yearLabel({ from, to }) {
    const month = (day) => `${MONTHS[Number(day.slice(5, 7)) - 1]} ${day.slice(0, 4).replace(/\d/g, (d) => BENGALI_DIGITS[d])}`;
    return `${month(from)} — ${month(to)}`;
  }
  function archiveName({ from, to }, number = 1) {
    const base = `books-${from.slice(0, 7)}_${to.slice(0, 7)}`;
    return number > 1 ? `${base}-${number}.json` : `${base}.json`;
  }
  function closedYears(doc) {
    return Array.isArray(doc.closedYears) ? doc.closedYears.filter((y) => y && y.from && y.to) : [];
  }
  function closedThrough(doc) {
    return closedYears(doc).reduce((last, y) => y.to > last ? y.to : last, "");
  }
  function closedYearOf(doc, day) {
    return closedYears(doc).find((y) => day && day >= y.from && day <= y.to);
  }
  function checkOpenDate(doc, day) {
    const text2 = String(day || "");
    if (!text2 || text2 > closedThrough(doc)) return;
    const year = closedYearOf(doc, text2) || closedYears(doc).sort((a, b) => a.from < b.from ? -1 : 1)[0];
    throw new Error(`${fmtDate(text2)} তারিখটি বন্ধ করা বছরের${closedYearOf(doc, text2) ? "" : " আগের"} (${yearLabel(year)}); সেই সময়ের হিসাব আর বদলানো যায় না`);
  }
  var DATED_LISTS = [
    "sales",
    "purchases",
    "payments",
    "expenses",
    "returns",
    "cashDays",
    "transfers",
    "activity",
    "openingDues",
    "stockMoves",
    "stockCounts",
    "quotes"
  ];
  function firstRecordDay(doc) {
    let first = "";
    for (const key of DATED_LISTS) {
      for (const r of doc[key] || []) {
        const day = r && typeof r.date === "string" ? r.date : "";
        if (/^\d{4}-\d{2}-\d{2}$/.test(day) && (!first || day < first)) first = day;
      }
    }
    return first;
  }
  function closableYears(doc, today2) {
    const start = yearStartMonth(doc);
    const through = closedThrough(doc);
    const first = firstRecordDay(doc);
    if (!first) return [];
    let year = yearOf(through && through >= first ? shiftDay(through, 1) : first, start);
    const years = [];
    while (year.to < today2) {
      years.push(year);
      year = yearOf(shiftDay(year.to, 1), start);
    }
    return years;
  }
  function shiftDay(day, days) {
    const d = /* @__PURE__ */ new Date(`${day}T00:00:00Z`);
    d.setUTCDate(d.getUTCDate() + days);
    return d.toISOString().slice(0, 10);
  }
  var TOTAL_KEYS = [
    "salesTotal",
    "salesReceived",
    "purchasesTotal",
    "purchasesPaid",
    "expensesTotal",
    "sales",
    "returned",
    "cost",
    "expenses",
    "adjustments"
  ];
  function carriedTotals(doc) {
    const totals = Object.fromEntries(TOTAL_KEYS.map((k) => [k, 0]));
    for (const y of closedYears(doc)) {
      for (const k of TOTAL_KEYS) totals[k] += Number((y.totals || {})[k]) || 0;
    }
    return totals;
  }
  function carriedSums(doc, kind) {
    const sums = /* @__PURE__ */ new Map();
    for (const y of newestFirst(doc)) {
      for (const [key, amount] of Array.isArray(y[kind]) ? y[kind] : []) sums.set(key, (sums.get(key) || 0) + (Number(amount) || 0));
    }
    return sums;
  }
  function carriedRows(doc, grouping) {
    return newestFirst(doc).flatMap((y) => ((y.profitRows || {})[grouping] || []).filter(Boolean));
  }
  function newestFirst(doc) {
    return closedYears(doc).sort((a, b) => a.to < b.to ? 1 : a.to > b.to ? -1 : 0);
  }
  function latestClosedYear(doc) {
    return newestFirst(doc)[0];
  }
  function carriedCosts(doc) {
    const latest = newestFirst(doc)[0];
    return new Map(latest && Array.isArray(latest.costs) ? latest.costs : []);
  }
  function carriedBills(doc, list) {
    return closedYears(doc).reduce((n, y) => n + (Number((y.bills || {})[list]) || 0), 0);
  }
  function carriedCount(doc) {
    return newestFirst(doc).map((y) => y.lastCount).find((c) => c && c.date) || null;
  }
  function carriedRests(doc) {
    return newestFirst(doc).flatMap((y) => Array.isArray(y.rests) ? y.rests : []);
  }

  // client/src/model/cheques.js
  function chequeOf(record) {
    return record && record.cheque && typeof record.cheque === "object" ? record.cheque : null;
  }
  function chequeCountedOn(record) {
    const cheque = chequeOf(record);
    if (!cheque) return record ? record.date || "" : "";
    if (cheque.status === "cleared") return cheque.clearedOn || record.date || "";
    if (cheque.status === "bounced") return cheque.clearedOn || "";
    return "";
  }
  function countedAmount(record) {
    const cheque = chequeOf(record);
    return !cheque || cheque.status === "cleared" ? num(record.amount) : 0;
  }
  function chequeName(cheque) {
    return `চেক নং ${cheque.number}${cheque.bank ? ` (${cheque.bank})` : ""}`;
  }
  function paymentDays(record) {
    const cheque = chequeOf(record);
    if (!cheque) return [{ date: record.date || "", factor: 1, note: "" }];
    const counted = chequeCountedOn(record);
    if (!counted) return [];
    const days = [{ date: counted, factor: 1, note: ` • ${chequeName(cheque)}` }];
    if (cheque.status === "bounced" && cheque.bouncedOn) {
      days.push({ date: cheque.bouncedOn, factor: -1, note: ` • ${chequeName(cheque)} ফেরত` });
    }
    return days;
  }
  function chequeLedgerLines(record, pay) {
    const cheque = chequeOf(record);
    const amount = num(record.amount);
    const name = chequeName(cheque);
    const counted = chequeCountedOn(record);
    const given = record.date || "";
    const lines = [];
    if (counted === given) lines.push({ date: given, text: `${pay}: ${name}`, debit: 0, credit: amount });
    else {
      lines.push({ date: given, text: `${pay}: ${name}, ${fmtDate(cheque.date)}, ${money(amount)} (ক্লিয়ার হলে জমা)`, debit: 0, credit: 0 });
      if (counted) lines.push({ date: counted, text: `চেক ক্লিয়ার হয়েছে: ${name}`, debit: 0, credit: amount });
    }
    if (cheque.status === "bounced") {
      lines.push(counted ? { date: cheque.bouncedOn || "", text: `চেক ফেরত: ${name}`, debit: amount, credit: 0 } : { date: cheque.bouncedOn || "", text: `চেক ফেরত: ${name}, ${money(amount)} (বাকিতে ধরা হয়নি)`, debit: 0, credit: 0 });
    }
    return lines;
  }
  function chequeFromForm(data, day, account) {
    if (!data.get("byCheque")) return null;
    if (!account || account.kind !== "bank") throw new Error("চেকের জন্য একটি ব্যাংক অ্যাকাউন্ট বাছুন");
    const number = String(data.get("chequeNo") ?? "").trim();
    const date = String(data.get("chequeDate") || "");
    if (!number) throw new Error("চেকের নম্বর লিখুন");
    if (!/^\d{4}-\d{2}-\d{2}$/.test(date)) throw new Error("চেকের তারিখ দিন");
    const cheque = { number, bank: String(data.get("chequeBank") ?? "").trim(), date, status: "pending" };
    if (date <= day) Object.assign(cheque, { status: "cleared", clearedOn: day });
    return cheque;
  }
  function chequeParty(doc, record) {
    const list = doc[record.type === "supplier" ? "suppliers" : "customers"] || [];
    const id = record.partyId;
    if (id !== void 0 && id !== null && id !== "") return list.find((p) => p && p.id === id);
    return list.find((p) => p && p.name === record.party);
  }
  function chequePayment(doc, id) {
    const record = (doc.payments || []).find((p) => p && p.id === id);
    if (!record || !chequeOf(record)) throw new Error("চেকটি পাওয়া যায়নি");
    return record;
  }
  function checkDay(day, after, text2) {
    if (!/^\d{4}-\d{2}-\d{2}$/.test(String(day || ""))) throw new Error("তারিখ দিন");
    if (after && day < after) throw new Error(text2);
  }
  function clearCheque(doc, id, day) {
    const record = chequePayment(doc, id);
    const { cheque } = record;
    if (cheque.status !== "pending") throw new Error("শুধু অপেক্ষমাণ চেক ক্লিয়ার করা যায়");
    checkDay(day, record.date, "চেক পাওয়ার আগের তারিখে ক্লিয়ার হতে পারে না");
    checkOpenDate(doc, day);
    cheque.status = "cleared";
    cheque.clearedOn = day;
    const party = chequeParty(doc, record);
    if (party) party.due = toPaisa(num(party.due) - num(record.amount));
    return record;
  }
  function bounceCheque(doc, id, day) {
    const record = chequePayment(doc, id);
    const { cheque } = record;
    if (cheque.status === "bounced") throw new Error("চেকটি আগেই ফেরত এসেছে");
    checkDay(day, cheque.clearedOn || record.date, "ক্লিয়ার বা পাওয়ার আগের তারিখে চেক ফেরত হতে পারে না");
    checkOpenDate(doc, day);
    const counted = cheque.status === "cleared";
    cheque.status = "bounced";
    cheque.bouncedOn = day;
    const party = chequeParty(doc, record);
    if (counted && party) party.due = toPaisa(num(party.due) + num(record.amount));
    return record;
  }
  function dayNumber(day) {
    return Math.round(Date.parse(`${day}T00:00:00Z`) / 864e5);
  }
  function chequeList(doc, day) {
    const all = (doc.payments || []).filter((p) => p && chequeOf(p) && (p.type === "customer" || p.type === "supplier")).map((record) => ({ record, cheque: record.cheque, received: record.type === "customer" }));
    const byDate = (a, b) => a.cheque.date < b.cheque.date ? -1 : a.cheque.date > b.cheque.date ? 1 : 0;
    const pending = all.filter((c) => c.cheque.status === "pending").sort(byDate);
    const week = dayNumber(day) + 6;
    const soon = pending.filter((c) => dayNumber(c.cheque.date) <= week);
    const later = pending.filter((c) => dayNumber(c.cheque.date) > week);
    const last = (c) => c.cheque.bouncedOn || c.cheque.clearedOn || c.record.date || "";
    const done = all.filter((c) => c.cheque.status !== "pending").sort((a, b) => last(a) < last(b) ? 1 : last(a) > last(b) ? -1 : 0);
    return { soon, later, done };
  }

  // client/src/model/limits.js
  var MAX_TAKA = 1e12;
  var MAX_UNITS = 1e9;
  function checkFigures(entries) {
    for (const [label, value2, kind] of entries) {
      const max = kind === "units" ? MAX_UNITS : MAX_TAKA;
      if (Number.isNaN(value2) || value2 < 0) throw new Error(`${label} ঋণাত্মক হতে পারে না`);
      if (value2 > max) throw new Error(`${label} অনেক বেশি: সর্বোচ্চ ${kind === "units" ? yard(max) : money(max)}`);
    }
  }

  // client/src/model/accounts.js
  function accountOf(record) {
    return record && record.accountId ? String(record.accountId) : CASH;
  }
  function accountById(doc, id) {
    return (doc.accounts || []).find((a) => a && a.id === id);
  }
  function accountName(doc, id) {
    const account = accountById(doc, id);
    return account ? String(account.name) : id === CASH ? "ক্যাশ বাক্স" : String(id);
  }
  function tradeShare(record, accountId) {
    if (!record) return 0;
    const split = record.split && typeof record.split === "object" ? record.split : null;
    const second = split ? num(split.amount) : 0;
    let share = accountOf(record) === accountId ? num(record.paid) - second : 0;
    if (split && String(split.accountId) === accountId) share += second;
    return share;
  }
  var PAYMENT_SIGNS = { customer: 1, supplier: -1, customerRefund: -1, supplierRefund: 1 };
  var PAYMENT_TEXTS = { customer: "বাকি আদায়", supplier: "সাপ্লায়ারকে পরিশোধ", customerRefund: "ফেরত প্রদান", supplierRefund: "সাপ্লায়ারের ফেরত টাকা" };
  function moneyMovements(doc) {
    const out = [];
    const push = (accountId, date, amount, text2, record, trx = record) => {
      if (!amount) return;
      out.push({ accountId, date: date || "", amount: toPaisa(amount), text: text2, id: record.id, trxId: trx && trx.trxId ? String(trx.trxId) : "" });
    };
    for (const [list, sign, title] of [["sales", 1, "বিক্রয়"], ["purchases", -1, "ক্রয়"]]) {
      const bills = /* @__PURE__ */ new Map();
      for (const r of doc[list] || []) {
        if (!r) continue;
        const key = r.invoiceId || r.id;
        if (!bills.has(key)) bills.set(key, []);
        bills.get(key).push(r);
      }
      for (const items of bills.values()) {
        const head = items[0];
        const text2 = `${title} ${head.invoice || ""} • ${head.customer ?? head.supplier ?? ""}`;
        for (const part of billAccountParts(items)) push(part.accountId, head.date, sign * part.amount, text2, head, part.trx);
      }
    }
    for (const p of doc.payments || []) {
      if (!p || !PAYMENT_SIGNS[p.type]) continue;
      for (const day of paymentDays(p)) {
        push(accountOf(p), day.date, day.factor * PAYMENT_SIGNS[p.type] * num(p.amount), `${PAYMENT_TEXTS[p.type]} • ${p.party ?? ""}${day.note}`, p);
      }
    }
    for (const e of doc.expenses || []) {
      if (!e) continue;
      push(accountOf(e), e.date, -num(e.amount), `খরচ • ${e.title ?? e.category ?? ""}`, e);
    }
    for (const t of doc.transfers || []) {
      if (!t) continue;
      const text2 = `স্থানান্তর: ${accountName(doc, t.from)} → ${accountName(doc, t.to)}`;
      push(String(t.from), t.date, -num(t.amount), text2, t);
      push(String(t.to), t.date, num(t.amount), text2, t);
    }
    return out;
  }
  function billAccountParts(items) {
    const split = items.map((r) => r.split).find((s) => s && typeof s === "object");
    const first = accountOf(items[0]);
    const parts = [{ accountId: first, amount: sum(items, (r) => tradeShare(r, first)), trx: items[0] }];
    if (split && String(split.accountId) !== first) {
      const second = String(split.accountId);
      parts.push({ accountId: second, amount: sum(items, (r) => tradeShare(r, second)), trx: split });
    }
    return parts;
  }
  function counts(account, date) {
    return !account.openingDate || date >= account.openingDate;
  }
  function closedMoved(doc, accountId, day) {
    return !day || day > closedThrough(doc) ? carriedSums(doc, "accounts").get(accountId) || 0 : 0;
  }
  function accountBalance(doc, account, day, movements = moneyMovements(doc)) {
    if (day && account.openingDate && day < account.openingDate) return 0;
    return toPaisa(num(account.opening) + closedMoved(doc, account.id, day) + sum(movements.filter((m) => m.accountId === account.id && counts(account, m.date) && (!day || m.date <= day)), (m) => m.amount));
  }
  function accountDay(doc, accountId, day) {
    const account = accountById(doc, accountId) || { id: accountId, opening: 0, openingDate: "" };
    const movements = moneyMovements(doc).filter((m) => m.accountId === accountId && counts(account, m.date));
    const opening = account.openingDate && day < account.openingDate ? 0 : toPaisa(num(account.opening) + closedMoved(doc, accountId, day) + sum(movements.filter((m) => m.date < day), (m) => m.amount));
    const ofDay = movements.filter((m) => m.date === day);
    const ins = ofDay.filter((m) => m.amount > 0);
    const outs = ofDay.filter((m) => m.amount < 0).map((m) => ({ ...m, amount: -m.amount }));
    const totalIn = toPaisa(sum(ins, (m) => m.amount));
    const totalOut = toPaisa(sum(outs, (m) => m.amount));
    return { opening, ins, outs, totalIn, totalOut, closing: toPaisa(opening + totalIn - totalOut) };
  }
  function periodByAccount(doc, from, to) {
    const rows = new Map((doc.accounts || []).filter(Boolean).map((a) => [a.id, { id: a.id, name: accountName(doc, a.id), in: 0, out: 0 }]));
    const closed = !from && (!to || to > closedThrough(doc));
    const moved = closed ? [
      ...[...carriedSums(doc, "accountsIn")].map(([accountId, amount]) => ({ accountId, amount })),
      ...[...carriedSums(doc, "accountsOut")].map(([accountId, amount]) => ({ accountId, amount: -amount }))
    ] : [];
    for (const m of moved.concat(moneyMovements(doc))) {
      if (from && m.date < from || to && m.date > to) continue;
      if (!rows.has(m.accountId)) rows.set(m.accountId, { id: m.accountId, name: accountName(doc, m.accountId), in: 0, out: 0 });
      const row4 = rows.get(m.accountId);
      if (m.amount > 0) row4.in = toPaisa(row4.in + m.amount);
      else row4.out = toPaisa(row4.out - m.amount);
    }
    return [...rows.values()];
  }
  function trxClash(doc, accountId, trxId, exceptId) {
    const key = String(trxId ?? "").trim().toUpperCase();
    if (!key) return null;
    return moneyMovements(doc).find((m) => m.accountId === accountId && m.id !== exceptId && m.trxId.trim().toUpperCase() === key) || null;
  }
  function paidFrom(doc, data, suffix = "", exceptId) {
    const accountId = String(data.get(`account${suffix}`) || CASH);
    const account = accountById(doc, accountId);
    if (!account && accountId !== CASH) throw new Error("অ্যাকাউন্টটি তালিকায় নেই");
    if (accountId === CASH) return {};
    const fields = { accountId };
    if (!account || account.kind !== "wallet") return fields;
    const trxId = String(data.get(`trxId${suffix}`) ?? "").trim();
    const sender = String(data.get(`sender${suffix}`) ?? "").trim();
    const earlier = trxClash(doc, accountId, trxId, exceptId);
    if (earlier) {
      throw new Error(`এই ট্রানজেকশন আইডি (${trxId}) ${accountName(doc, accountId)}-এ আগেই লেখা আছে: ${earlier.text}, ${fmtDate(earlier.date)}`);
    }
    if (trxId) fields.trxId = trxId;
    if (sender) fields.sender = sender;
    return fields;
  }
  function secondPaid(data) {
    return data.get("account2") ? toPaisa(data.get("paid2")) : 0;
  }
  function billPayment(doc, data, total) {
    const first = paidFrom(doc, data);
    const paid = toPaisa(data.get("paid"));
    const second = String(data.get("account2") || "");
    const paid2 = secondPaid(data);
    if (!second || !paid2) return { entered: paid, fields: first, split: null };
    checkFigures([["দ্বিতীয় অ্যাকাউন্টে পরিশোধ", paid2, "taka"]]);
    if (second === (first.accountId || CASH)) throw new Error("দ্বিতীয় অ্যাকাউন্ট প্রথমটি থেকে আলাদা হতে হবে");
    if (toPaisa(paid + paid2) > toPaisa(total)) throw new Error("দুই অ্যাকাউন্টে পরিশোধ বিলের মোটের বেশি হতে পারে না");
    const split = { accountId: second, ...paidFrom(doc, data, "2"), amount: paid2 };
    return { entered: toPaisa(paid + paid2), fields: first, split };
  }
  function recordTransfer(doc, data) {
    const from = String(data.get("from") || "");
    const to = String(data.get("to") || "");
    const amount = toPaisa(data.get("amount"));
    const fee = toPaisa(data.get("fee"));
    if (!accountById(doc, from) || !accountById(doc, to)) throw new Error("অ্যাকাউন্ট বেছে নিন");
    if (from === to) throw new Error("একই অ্যাকাউন্টে স্থানান্তর হয় না");
    if (!(amount > 0)) throw new Error("সঠিক পরিমাণ দিন");
    checkFigures([["পরিমাণ", amount, "taka"], ["চার্জ", fee, "taka"]]);
    const date = data.get("date");
    checkOpenDate(doc, date);
    const note = String(data.get("note") ?? "").trim();
    const transfer = { id: uid("TR"), date, from, to, amount, fee, note };
    if (fee > 0) {
      const expense = {
        id: uid("E"),
        date,
        category: "অন্যান্য",
        title: `স্থানান্তরের চার্জ: ${accountName(doc, from)} → ${accountName(doc, to)}`,
        amount: fee,
        note,
        accountId: from,
        transferId: transfer.id
      };
      transfer.expenseId = expense.id;
      doc.expenses.unshift(expense);
    }
    doc.transfers.unshift(transfer);
    return transfer;
  }
  function saveAccount(doc, id, data) {
    const name = String(data.get("name") ?? "").trim();
    if (!name) throw new Error("অ্যাকাউন্টের নাম লিখুন");
    if ((doc.accounts || []).some((a) => a && a.id !== id && String(a.name).trim() === name)) {
      throw new Error("এই নামে আরেকটি অ্যাকাউন্ট আছে");
    }
    const kind = ACCOUNT_KINDS.some(([k]) => k === data.get("kind")) ? data.get("kind") : "cash";
    const opening = toPaisa(data.get("opening"));
    checkFigures([["প্রারম্ভিক ব্যালেন্স", opening, "taka"]]);
    const stored = id ? accountById(doc, id) : void 0;
    const fields = { name, kind: id === CASH ? "cash" : kind, opening, openingDate: String(data.get("openingDate") || "") };
    if (stored) return Object.assign(stored, fields);
    const account = { id: uid("AC"), ...fields };
    doc.accounts.push(account);
    return account;
  }
  function retireAccount(doc, id, retired) {
    const account = accountById(doc, id);
    if (!account) throw new Error("অ্যাকাউন্টটি তালিকায় নেই");
    if (id === CASH && retired) throw new Error("ক্যাশ বাক্স বাদ দেওয়া যায় না");
    if (retired) account.archived = true;
    else delete account.archived;
  }
  function accountsNote(doc, records) {
    const ids = /* @__PURE__ */ new Set();
    for (const r of records) {
      if (!r) continue;
      if (num(r.paid ?? r.amount) !== 0) ids.add(accountOf(r));
      if (r.split && typeof r.split === "object" && num(r.split.amount)) ids.add(String(r.split.accountId));
    }
    if (![...ids].some((id) => id !== CASH)) return "";
    return [...ids].map((id) => accountName(doc, id)).join(" + ");
  }
  function billPaidParts(doc, items) {
    if (!accountsNote(doc, items)) return [];
    return billAccountParts(items).map((p) => ({ name: accountName(doc, p.accountId), amount: toPaisa(p.amount), trxId: p.trx.trxId || "" })).filter((p) => p.amount);
  }

  // client/src/model/labels.js
  function productChoice(product) {
    return `${product.name} — ${product.color}`;
  }
  function productLabel(product) {
    return `${product.name} (${product.color})`;
  }
  function choiceValue(record, text2) {
    return typeof record.id === "string" && record.id !== "" ? record.id : text2;
  }

  // client/src/model/sample.js
  function seed() {
    const stores = ["প্রধান হার্ডওয়্যার দোকান", "নির্মাণসামগ্রী গুদাম"];
    const products = [
      ["f1", "DRILL-650-BS", "ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট", "পাওয়ার টুলস", "ProDrive", "#16a34a", 0, 6, 12, 6500, 7200],
      ["f2", "PIPE-1-UP", "ইউপিভিসি পাইপ ১ ইঞ্চি", "পাইপ ও ফিটিংস", "AquaLine", "#2563eb", 1, 20, 200, 285, 320],
      ["f3", "PAINT-18-AC", "ইমালশন পেইন্ট ১৮ লিটার", "রং", "ColorCoat", "#eab308", 1, 8, 40, 6200, 6800],
      ["f4", "LOCK-60-GL", "ব্রাস প্যাডলক ৬০ মিমি", "তালা", "GuardLock", "#f97316", 0, 10, 60, 760, 880],
      ["f5", "SCREW-2-SS", "স্টিল স্ক্রু ২ ইঞ্চি", "স্ক্রু ও নাট-বল্টু", "FixRight", "#94a3b8", 0, 4, 400, 6, 9]
    ].map(([id, code, name, category, color, colorHex, store, rolls, yards, buyRate, saleRate]) => ({
      id,
      code,
      name,
      category,
      color,
      colorHex,
      godown: stores[store],
      rolls,
      yards,
      buyRate,
      saleRate
    }));
    const label = (id) => productLabel(products.find((x) => x.id === id));
    const customers = [
      { id: "c1", name: "মেসার্স রহমান কনস্ট্রাকশন", phone: "01711234567", type: "ঠিকাদার", totalBuy: 285e3, due: 32e3, lastBuy: "2026-09-21" },
      { id: "c2", name: "আব্দুল করিম", phone: "01819876543", type: "মিস্ত্রি", totalBuy: 95e3, due: 8500, lastBuy: "2026-09-20" },
      { id: "c3", name: "নিউ হোম বিল্ডার্স", phone: "01912345678", type: "নির্মাণ প্রতিষ্ঠান", totalBuy: 378e3, due: 0, lastBuy: "2026-09-19" }
    ];
    const suppliers = [
      { id: "sp1", name: "ঢাকা হার্ডওয়্যার ট্রেডিং কর্পোরেশন", phone: "01715556677", address: "নবাবপুর, ঢাকা", totalPurchase: 72e4, due: 52e3 },
      { id: "sp2", name: "বাংলা বিল্ডিং ম্যাটেরিয়ালস", phone: "01816667788", address: "খাতুনগঞ্জ, চট্টগ্রাম", totalPurchase: 49e4, due: 0 }
    ];
    const customer = (id) => customers.find((c) => c.id === id).name;
    return {
      version: 1,
      settings: {
        businessName: "ভেস্কো হিসাব",
        address: "বগুড়া সদর, রাজশাহী",
        owner: "দোকান মালিক",
        phone: "01711000000",
        lowStock: 5,
        theme: "dark"
      },
      godowns: [
        { id: "g1", name: stores[0], location: "সাতমাথা, বগুড়া", manager: "দোকান মালিক", capacity: 1500, status: "চালু" },
        { id: "g2", name: stores[1], location: "শেরপুর রোড, বগুড়া", manager: "রফিকুল ইসলাম", capacity: 2500, status: "চালু" }
      ],
      fabrics: products,
      customers,
      suppliers,
      purchases: [
        {
          id: "p1",
          invoice: "PUR-2026-041",
          date: "2026-09-18",
          supplierId: "sp1",
          supplier: suppliers[0].name,
          fabricId: "f1",
          fabric: label("f1"),
          rolls: 5,
          yards: 10,
          rate: 6500,
          total: 65e3,
          paid: 13e3,
          due: 52e3
        }
      ],
      sales: [
        {
          id: "s1",
          invoice: "INV-2026-098",
          date: "2026-09-21",
          customerId: "c1",
          customer: customer("c1"),
          fabricId: "f1",
          fabric: label("f1"),
          yards: 2,
          rate: 7200,
          total: 14400,
          paid: 1e4,
          due: 4400
        },
        {
          id: "s2",
          invoice: "INV-2026-099",
          date: "2026-09-21",
          customerId: "c3",
          customer: customer("c3"),
          fabricId: "f2",
          fabric: label("f2"),
          yards: 40,
          rate: 320,
          total: 12800,
          paid: 12800,
          due: 0
        }
      ],
      payments: [],
      expenses: [
        { id: "e1", date: "2026-09-21", category: "পরিবহন", title: "ঢাকা থেকে মালামাল আনার পরিবহন খরচ", amount: 8500, note: "পিকআপ ভাড়া" },
        { id: "e2", date: "2026-09-20", category: "কর্মচারী", title: "সাপ্তাহিক মজুরি", amount: 12e3, note: "" },
        { id: "e3", date: "2026-09-19", category: "দোকান ভাড়া", title: "সেপ্টেম্বর ভাড়া", amount: 25e3, note: "প্রধান দোকান" }
      ],
      returns: [],
      cashDays: [],
      accounts: defaultAccounts(),
      transfers: [],
      people: [],
      activity: [],
      openingDues: [],
      stockMoves: [],
      stockCounts: [],
      heldBills: [],
      quotes: []
    };
  }
  function demoBooks() {
    const books2 = seed();
    books2.settings.demo = true;
    return books2;
  }

  // client/src/model/document.js
  var COLLECTIONS = [
    "godowns",
    "fabrics",
    "customers",
    "suppliers",
    "purchases",
    "sales",
    "payments",
    "expenses",
    "returns",
    "cashDays",
    "accounts",
    "transfers",
    "people",
    "activity",
    "openingDues",
    "stockMoves",
    "stockCounts",
    "heldBills",
    "quotes"
  ];
  var books = seed();
  function state() {
    return books;
  }
  function replaceState(next) {
    books = next;
  }
  function normalize() {
    for (const key of COLLECTIONS) {
      if (!Array.isArray(books[key])) books[key] = [];
    }
    if (!books.accounts.length) books.accounts = defaultAccounts();
    const stored = books.settings;
    const own = stored && typeof stored === "object" && !Array.isArray(stored) ? stored : {};
    books.settings = Object.assign({}, seed().settings, own);
  }
  function acceptable(loaded) {
    return loaded !== null && loaded !== void 0 && Boolean(loaded.settings);
  }

  // client/src/model/trades.js
  var TRADES = {
    sale: {
      list: "sales",
      key: "saleId",
      parties: "customers",
      partyId: "customerId",
      party: "customer",
      // Its return puts the units back into stock (`stockIn`), lowers the
      // party's `partyTotal`, and pays any rest back as a `refund` payment.
      partyTotal: "totalBuy",
      refund: "customerRefund",
      stockIn: true,
      verb: "বিক্রি",
      // The bill: units leave the stock (checked against it first), the boxes
      // follow in proportion, each record keeps its cost, and the customer
      // keeps the day of the last purchase. Its invoice is offered for printing.
      rateKey: "saleRate",
      idPrefix: "S",
      invoicePrefix: "INV",
      takesStock: true,
      boxes: false,
      offersInvoice: true,
      title: "নতুন বিক্রয়",
      partyLabel: "ক্রেতা",
      paidLabel: "নগদ/পরিশোধ",
      needs: "আগে ক্রেতা ও পণ্য স্টক যোগ করুন",
      wrong: "সঠিক বিক্রয় তথ্য দিন"
    },
    purchase: {
      list: "purchases",
      key: "purchaseId",
      parties: "suppliers",
      partyId: "supplierId",
      party: "supplier",
      partyTotal: "totalPurchase",
      refund: "supplierRefund",
      stockIn: false,
      verb: "ক্রয়",
      // The bill: units and boxes come into the stock and the product's buy
      // rate becomes the rate paid.
      rateKey: "buyRate",
      idPrefix: "P",
      invoicePrefix: "PUR",
      takesStock: false,
      boxes: true,
      offersInvoice: false,
      title: "নতুন ক্রয়",
      partyLabel: "সাপ্লায়ার",
      paidLabel: "পরিশোধ",
      needs: "আগে সাপ্লায়ার ও পণ্য স্টক যোগ করুন",
      wrong: "সঠিক ক্রয় তথ্য দিন"
    }
  };

  // client/src/model/records.js
  function upsert(key, value2) {
    const list = state()[key];
    const at = list.findIndex((record) => record && record.id === value2.id);
    if (at >= 0) list[at] = value2;
    else list.unshift(value2);
  }
  function recordWithId(key, id) {
    return (state()[key] || []).find((record) => record && record.id === id);
  }
  function isArchived(record) {
    return Boolean(record && record.archived === true);
  }
  function choosable(list) {
    return (list || []).filter((r) => r && !isArchived(r));
  }

  // client/src/model/units.js
  var SALE_UNITS = ["পিস", "ফুট", "মিটার", "কেজি", "ব্যাগ", "লিটার", "জোড়া", "সেট", "গজ", "বস্তা"];
  var PACK_UNITS = ["বক্স", "কয়েল", "বান্ডিল", "টন", "কার্টন", "ডজন", "রোল", "প্যাকেট", "বস্তা", "ড্রাম"];
  var IN_PACKS = "pack";
  function text(value2) {
    return typeof value2 === "string" ? value2.trim() : "";
  }
  function packSize(product) {
    const n = num(product && product.perPack);
    return text(product && product.packUnit) && n > 0 ? n : 0;
  }
  function hasPacks(product) {
    return packSize(product) > 0;
  }
  function hasUnits(product) {
    return Boolean(text(product && product.unit)) || hasPacks(product);
  }
  function unitName(product) {
    return text(product && product.unit) || "ইউনিট";
  }
  function packName(product) {
    return text(product && product.packUnit);
  }
  function round6(value2) {
    return Math.round(num(value2) * 1e6) / 1e6;
  }
  function wholePacks(product) {
    const size = packSize(product);
    return size ? Math.floor(round6(num(product.yards) / size) + 1e-9) : 0;
  }
  function settleBoxes(product) {
    if (hasPacks(product)) product.rolls = wholePacks(product);
  }
  function unitsText(product, units) {
    const size = packSize(product);
    const unit = unitName(product);
    if (!size) return text(product && product.unit) ? `${numText(units)} ${unit}` : yard(units);
    const sign = num(units) < 0 ? "−" : "";
    const all = Math.abs(round6(units));
    const packs = Math.floor(round6(all / size) + 1e-9);
    const rest = round6(all - packs * size);
    const parts = [];
    if (packs) parts.push(`${numText(packs)} ${packName(product)}`);
    if (rest || !packs) parts.push(`${numText(rest)} ${unit}`);
    return sign + parts.join(" ");
  }
  function stockText(product) {
    return hasUnits(product) ? unitsText(product, product.yards) : `${yard(product.yards)}, ${roll(product.rolls)}`;
  }
  function toUnits(product, quantity, unit) {
    return unit === IN_PACKS && hasPacks(product) ? round6(num(quantity) * packSize(product)) : num(quantity);
  }
  function rateInUnit(product, rate, unit) {
    return unit === IN_PACKS && hasPacks(product) ? num(rate) * packSize(product) : num(rate);
  }
  function rateOfUnit(product, rate, unit) {
    return unit === IN_PACKS && hasPacks(product) ? num(rate) / packSize(product) : num(rate);
  }
  function ownLimit(product) {
    const value2 = product && product.lowLimit;
    if (value2 === void 0 || value2 === null || value2 === "") return null;
    const n = Number(value2);
    return Number.isFinite(n) && n >= 0 ? n : null;
  }
  function isLow(product, settings) {
    const own = ownLimit(product);
    if (own !== null) return num(product.yards) <= own;
    const shop = num(settings && settings.lowStock);
    if (hasPacks(product)) return wholePacks(product) <= shop;
    if (hasUnits(product)) return num(product.yards) <= shop;
    return num(product.rolls) <= shop;
  }
  function limitUnits(product, settings) {
    const own = ownLimit(product);
    if (own !== null) return own;
    const shop = num(settings && settings.lowStock);
    if (hasPacks(product)) return shop * packSize(product);
    return hasUnits(product) ? shop : null;
  }

  // client/src/model/returns.js
  var RETURN_KIND = "ফেরত";
  var CANCEL_KIND = "বাতিল";
  function roundUnits(value2) {
    return Math.round(num(value2) * 1e6) / 1e6;
  }
  function returnedByRecord(type) {
    const key = TRADES[type].key;
    const taken = /* @__PURE__ */ new Map();
    for (const r of state().returns || []) {
      if (!r || r.type !== type) continue;
      const t = taken.get(r[key]) || { yards: 0, amount: 0 };
      t.yards = roundUnits(t.yards + num(r.yards));
      t.amount = toPaisa(t.amount + num(r.amount));
      taken.set(r[key], t);
    }
    return taken;
  }
  function returnedOf(type, id) {
    return returnedByRecord(type).get(id) || { yards: 0, amount: 0 };
  }
  function unitsLeft(record, taken) {
    return roundUnits(num(record.yards) - taken.yards);
  }
  function returnValue(record, taken, units) {
    if (units >= unitsLeft(record, taken)) return toPaisa(num(record.total) - taken.amount);
    const value2 = num(record.total) * units / num(record.yards);
    return inWholeTaka(record) ? Math.round(value2) : toPaisa(value2);
  }
  function inWholeTaka(record) {
    return num(record.discount) > 0 && allWhole([record.total, record.discount, num(record.yards) * num(record.rate)]);
  }
  function moveStock(product, units) {
    const old = num(product.yards);
    product.yards = roundUnits(old + units);
    if (old > 0) product.rolls = Math.max(0, Math.round(num(product.rolls) * product.yards / old));
    settleBoxes(product);
  }
  function returnSplit(party, amount) {
    const lowered = Math.min(amount, Math.max(0, num(party.due)));
    return { lowered, refund: toPaisa(amount - lowered) };
  }
  function recordReturn(type, id, data) {
    const trade = TRADES[type];
    const record = recordWithId(trade.list, id);
    if (!record) throw new Error("চালানটি আর পাওয়া যায়নি");
    const taken = returnedOf(type, id);
    const left = unitsLeft(record, taken);
    if (!(left > 0)) throw new Error("এই চালানের সব পণ্য আগেই ফেরত হয়েছে");
    const kind = data.get("kind") === CANCEL_KIND ? "cancel" : "return";
    const units = kind === "cancel" ? left : roundUnits(data.get("yards"));
    if (!(units > 0) || units > left) throw new Error(`সঠিক ফেরত পরিমাণ দিন (সর্বোচ্চ ${yard(left)})`);
    const reason = String(data.get("reason") ?? "").trim();
    if (!reason) throw new Error("ফেরত/বাতিলের কারণ লিখুন");
    const party = recordWithId(trade.parties, record[trade.partyId]);
    if (!party) throw new Error(type === "sale" ? "এই চালানের ক্রেতা আর তালিকায় নেই" : "এই চালানের সাপ্লায়ার আর তালিকায় নেই");
    const product = recordWithId("fabrics", record.fabricId);
    if (product && !trade.stockIn && units > num(product.yards)) throw new Error("পণ্যের স্টক পর্যাপ্ত নয়");
    const amount = returnValue(record, taken, units);
    const { lowered, refund } = returnSplit(party, amount);
    const account = refund > 0 ? paidFrom(state(), data) : {};
    const date = data.get("date");
    checkOpenDate(state(), date);
    if (product) moveStock(product, trade.stockIn ? units : -units);
    party.due = toPaisa(num(party.due) - lowered);
    party[trade.partyTotal] = toPaisa(num(party[trade.partyTotal]) - amount);
    const entry = {
      id: uid("R"),
      type,
      kind,
      date,
      invoice: record.invoice,
      [trade.key]: record.id,
      partyId: party.id,
      party: record[trade.party],
      fabricId: record.fabricId,
      fabric: record.fabric,
      yards: units,
      rate: record.rate,
      amount,
      refund,
      reason
    };
    state().returns.unshift(entry);
    if (refund > 0) {
      state().payments.unshift({
        id: uid("PAY"),
        type: trade.refund,
        partyId: party.id,
        party: party.name,
        date,
        amount: refund,
        note: `${kind === "cancel" ? CANCEL_KIND : RETURN_KIND} ${record.invoice}`,
        returnId: entry.id,
        ...account
      });
    }
  }
  function returnsOf(type) {
    return (state().returns || []).filter((r) => r && r.type === type);
  }
  function returnSourceId(r) {
    return r.saleId ?? r.purchaseId;
  }

  // client/src/model/figures.js
  function expenseTotals(expenses = state().expenses) {
    const totals = /* @__PURE__ */ new Map();
    for (const e of expenses) totals.set(e.category, (totals.get(e.category) || 0) + num(e.amount));
    return totals;
  }
  function shopFigures(books2 = state()) {
    const f = periodFigures(books2);
    return books2 === state() ? withClosedYears(f, carriedTotals(books2)) : f;
  }
  function periodFigures(books2) {
    const saleReturns = (books2.returns || []).filter((r) => r && r.type === "sale");
    const purchaseReturns = (books2.returns || []).filter((r) => r && r.type === "purchase");
    const salesTotal = sum(books2.sales, (s) => s.total) - sum(saleReturns, (r) => r.amount);
    const purchasesTotal = sum(books2.purchases, (p) => p.total) - sum(purchaseReturns, (r) => r.amount);
    const expensesTotal = sum(books2.expenses, (e) => e.amount);
    return {
      units: sum(state().fabrics, (f) => f.yards),
      boxes: sum(state().fabrics, (f) => f.rolls),
      salesTotal,
      salesReceived: sum(books2.sales, (s) => s.paid) - sum(saleReturns, (r) => r.refund),
      purchasesTotal,
      purchasesPaid: sum(books2.purchases, (p) => p.paid) - sum(purchaseReturns, (r) => r.refund),
      expensesTotal,
      customerDues: sum(state().customers, (c) => c.due),
      supplierDues: sum(state().suppliers, (s) => s.due),
      stockValue: sum(state().fabrics, (f) => num(f.yards) * num(f.buyRate)),
      margin: salesTotal - purchasesTotal - expensesTotal
    };
  }
  function withClosedYears(f, closed) {
    const salesTotal = f.salesTotal + closed.salesTotal;
    const purchasesTotal = f.purchasesTotal + closed.purchasesTotal;
    const expensesTotal = f.expensesTotal + closed.expensesTotal;
    return {
      ...f,
      salesTotal,
      purchasesTotal,
      expensesTotal,
      salesReceived: f.salesReceived + closed.salesReceived,
      purchasesPaid: f.purchasesPaid + closed.purchasesPaid,
      margin: salesTotal - purchasesTotal - expensesTotal
    };
  }
  function todaysSales() {
    const day = today();
    const sold = state().sales.filter((s) => s && s.date === day);
    const back = returnsOf("sale").filter((r) => r.date === day);
    return {
      total: sum(sold, (s) => s.total) - sum(back, (r) => r.amount),
      bills: new Set(sold.map((s) => s.invoiceId || s.id)).size
    };
  }
  function periodBooks(bounds, archives = []) {
    if (!bounds) return state();
    const inside2 = (r) => r && (!bounds.from || (r.date || "") >= bounds.from) && (!bounds.to || (r.date || "") <= bounds.to);
    const books2 = withArchives(state(), archives);
    return {
      ...books2,
      purchases: books2.purchases.filter(inside2),
      sales: books2.sales.filter(inside2),
      payments: books2.payments.filter(inside2),
      expenses: books2.expenses.filter(inside2),
      returns: (books2.returns || []).filter(inside2),
      stockMoves: (books2.stockMoves || []).filter(inside2),
      stockCounts: (books2.stockCounts || []).filter(inside2)
    };
  }
  function withArchives(doc, archives) {
    if (!archives.length) return doc;
    const books2 = { ...doc, closedYears: [] };
    for (const key of DATED_LISTS) books2[key] = archives.reduce((list, a) => list.concat(Array.isArray(a[key]) ? a[key] : []), doc[key] || []);
    return books2;
  }

  // client/src/core/utf8.js
  function utf8Length(text2) {
    let bytes = text2.length;
    for (let i = 0; i < text2.length; i++) {
      const c = text2.charCodeAt(i);
      if (c < 128) continue;
      if (c < 2048) bytes += 1;
      else if (c >= 55296 && c <= 56319 && i + 1 < text2.length && text2.charCodeAt(i + 1) >= 56320 && text2.charCodeAt(i + 1) <= 57343) {
        bytes += 2;
        i += 1;
      } else bytes += 2;
    }
    return bytes;
  }
  async function decodeStream(body) {
    const decoder = new TextDecoder();
    const reader = body.getReader();
    const texts = [];
    let bytes = 0;
    for (; ; ) {
      const { done, value: value2 } = await reader.read();
      if (done) break;
      bytes += value2.byteLength;
      texts.push(decoder.decode(value2, { stream: true }));
    }
    texts.push(decoder.decode());
    return { text: texts.join(""), bytes };
  }

  // client/src/storage/halts.js
  var haltReason = null;
  function halted() {
    return haltReason;
  }
  var NO_ANSWER = "অ্যাপের সাথে যোগাযোগ করা যায়নি; আবার চেষ্টা করুন";
  var HOST_STOPPED = "অ্যাপটি বন্ধ হয়ে গেছে; কিছু সংরক্ষণ হয়নি";
  var HOST_STOPPED_BANNER = 'অ্যাপটি বন্ধ হয়ে গেছে। ডেস্কটপের "VESKO HARDWARE SHOP" শর্টকাট থেকে অ্যাপটি আবার খুলুন; এই উইন্ডোতে আর কিছু সংরক্ষণ করা যাবে না।';
  var BOOKS_UNREADABLE = "হিসাবের খাতা পড়া যায়নি; কিছু সংরক্ষণ করা হবে না";
  var BOOKS_UNREADABLE_BANNER = "হিসাবের খাতা (state.json) পড়া যায়নি। খাতাটি যাতে নষ্ট না হয়, তাই এখন কিছুই সংরক্ষণ করা হবে না। ফাইলটি ঠিক করে আবার চেষ্টা করুন।";
  var SAVING_CONTROLS = '[data-quick="sale"], [data-quick="purchase"], [data-quick="collection"], #restoreInput, #restoreBtn, #modalForm [type="submit"], #settingsForm button, #content button.danger';
  async function storeFailure(error) {
    if (error && error.network) return hostUnreachable();
    if (isReadFailure(error)) return booksUnreadable();
    return error;
  }
  function isReadFailure(error) {
    return Boolean(error) && error.status === 500 && String(error.message).trim() === "READ_FAILED";
  }
  function stopSaving(reason, text2, retry) {
    if (haltReason) return;
    haltReason = reason;
    const banner = $("#alertBanner");
    banner.innerHTML = `<span>${text2}</span>` + (retry ? '<button type="button" class="secondary">আবার চেষ্টা করুন</button>' : "");
    if (retry) $("button", banner).onclick = () => location.reload();
    banner.classList.remove("hidden");
    disableSaving();
  }
  function disableSaving() {
    for (const el of $$(SAVING_CONTROLS)) el.disabled = true;
  }
  async function hostAnswers() {
    try {
      await fetch("/api/heartbeat", { method: "POST", cache: "no-store" });
      return true;
    } catch (error) {
      return false;
    }
  }
  async function hostUnreachable() {
    if (!haltReason && !await hostAnswers()) stopSaving(HOST_STOPPED, HOST_STOPPED_BANNER, false);
    return new Error(haltReason || NO_ANSWER);
  }
  function booksUnreadable() {
    stopSaving(BOOKS_UNREADABLE, BOOKS_UNREADABLE_BANNER, true);
    return new Error(haltReason);
  }
  var heartbeatChecking = false;
  function heartbeatFailed() {
    if (haltReason || heartbeatChecking) return;
    heartbeatChecking = true;
    setTimeout(async () => {
      if (!await hostAnswers()) stopSaving(HOST_STOPPED, HOST_STOPPED_BANNER, false);
      heartbeatChecking = false;
    }, 1e3);
  }

  // client/src/storage/api.js
  var IS_DESKTOP = location.protocol === "http:" && (location.hostname === "127.0.0.1" || location.hostname === "localhost");
  async function request(path, options, sent = null) {
    let response;
    try {
      response = await (sent || fetch(path, options));
    } catch (error) {
      throw Object.assign(new Error(NO_ANSWER), { network: true, cause: error });
    }
    if (!response.ok) {
      const text2 = await response.text();
      throw Object.assign(new Error(refusalText(response) || text2 || response.statusText), {
        status: response.status,
        conflict: response.status === 409
      });
    }
    return response;
  }
  var BODY_LIMIT = 268435456;
  function megabytes(bytes) {
    return `${numText(Math.max(1, Math.round(bytes / 1048576)))} MB`;
  }
  function refusalText(response) {
    if (response.status === 413) {
      return `খাতার আকার সীমা (${megabytes(BODY_LIMIT)}) ছাড়িয়ে গেছে, তাই সংরক্ষণ হয়নি। ব্যাকআপ নিয়ে পুরোনো বছরের হিসাব আলাদা রাখুন।`;
    }
    if (response.status !== 507) return "";
    const copies = Number(response.headers.get("X-Backup-Today")) || 0;
    return "ডিস্ক ভরে গেছে, তাই সংরক্ষণ হয়নি।" + (copies > 0 ? ` আজকের স্বয়ংক্রিয় ব্যাকআপ কপি (${megabytes(copies)}) জায়গা নিয়েছে।` : "") + " ডিস্কে জায়গা খালি করে আবার চেষ্টা করুন।";
  }
  async function answerBody(response, keepText) {
    const type = response.headers.get("content-type") || "";
    if (!type.includes("json")) return response.text();
    const { text: text2, bytes } = await decodeStream(response.body);
    if (keepText) keepText(text2, bytes);
    await nextTask();
    return JSON.parse(text2);
  }
  async function api(path, options) {
    return answerBody(await request(path, options));
  }

  // client/src/storage/database.js
  var DB_KEY = "vesko_hardware_shop_local_v1";
  var DB_NAME = "VeskoHardwareShopDB";
  var DB_STORE = "app";
  var DB_REVISION = "revision";
  var DB_VERSION = 3;
  var BACKUP_STORE = "backups";
  var ARCHIVE_STORE = "archives";
  var BACKUP_SIZE_INDEX = "bytes";
  function openDB() {
    return new Promise((resolve, reject) => {
      let request2;
      try {
        if (!globalThis.indexedDB) throw new Error("IndexedDB unavailable");
        request2 = indexedDB.open(DB_NAME, DB_VERSION);
      } catch (error) {
        reject(error);
        return;
      }
      request2.onupgradeneeded = () => {
        const db = request2.result;
        if (!db.objectStoreNames.contains(DB_STORE)) db.createObjectStore(DB_STORE);
        if (!db.objectStoreNames.contains(BACKUP_STORE)) {
          db.createObjectStore(BACKUP_STORE).createIndex(BACKUP_SIZE_INDEX, "bytes");
        }
        if (!db.objectStoreNames.contains(ARCHIVE_STORE)) db.createObjectStore(ARCHIVE_STORE);
      };
      request2.onsuccess = () => resolve(request2.result);
      request2.onerror = () => reject(request2.error);
    });
  }
  function revisionOf(value2) {
    return Number.isSafeInteger(value2) && value2 > 0 ? value2 : 0;
  }

  // client/src/storage/archives.js
  async function inArchiveStore(mode, work) {
    const db = await openDB();
    try {
      return await new Promise((resolve, reject) => {
        const tx = db.transaction(ARCHIVE_STORE, mode);
        let result;
        work(tx.objectStore(ARCHIVE_STORE), (value2) => {
          result = value2;
        });
        tx.oncomplete = () => resolve(result);
        tx.onerror = () => reject(tx.error);
        tx.onabort = () => reject(tx.error || new Error("IndexedDB transaction aborted"));
      });
    } finally {
      db.close();
    }
  }
  async function writeArchive(name, text2) {
    if (IS_DESKTOP) {
      try {
        await request(`/api/archives/${encodeURIComponent(name)}`, {
          method: "POST",
          headers: { "Content-Type": "application/json" },
          body: text2
        });
        return true;
      } catch (error) {
        if (error.status === 409) return false;
        throw error;
      }
    }
    return inArchiveStore("readwrite", (store, done) => {
      const get = store.get(name);
      get.onsuccess = () => {
        if (get.result) {
          done(get.result.text === text2);
          return;
        }
        store.put({ bytes: new Blob([text2]).size, text: text2 }, name);
        done(true);
      };
    });
  }
  async function readArchive(name) {
    if (IS_DESKTOP) return api(`/api/archives/${encodeURIComponent(name)}`, { cache: "no-store" });
    const record = await inArchiveStore("readonly", (store, done) => {
      const get = store.get(name);
      get.onsuccess = () => done(get.result);
    });
    if (!record) throw new Error(`বন্ধ বছরের আর্কাইভ "${name}" পাওয়া যায়নি`);
    return JSON.parse(record.text);
  }

  // client/src/storage/copy-names.js
  var BACKUP_DAYS = 30;
  var BACKUP_MONTHS = 12;
  var BACKUP_NAME = /^state-(\d{4})-(\d{2})-(\d{2})(?:-(\d{2})(\d{2})(\d{2}))?\.json$/;
  function parseBackupName(name) {
    const m = BACKUP_NAME.exec(String(name));
    if (!m) return null;
    const [, y, mo, d, h, mi, se] = m;
    if (+mo < 1 || +mo > 12 || +d < 1 || +d > 31) return null;
    if (h !== void 0 && (+h > 23 || +mi > 59 || +se > 59)) return null;
    const date = `${y}-${mo}-${d}`;
    const time = h === void 0 ? "" : `${h}:${mi}:${se}`;
    return { date, time, age: `${date} ${time ? `1${time}` : "0"}` };
  }
  function backupName(now, timed) {
    const date = today(now);
    const time = `${twoDigits(now.getHours())}${twoDigits(now.getMinutes())}${twoDigits(now.getSeconds())}`;
    return timed ? `state-${date}-${time}.json` : `state-${date}.json`;
  }
  function backupsToRemove(names, todayDate) {
    const copies = names.map((name) => ({ name, parsed: parseBackupName(name) })).filter((c) => c.parsed);
    copies.sort((a, b) => a.parsed.age < b.parsed.age ? 1 : a.parsed.age > b.parsed.age ? -1 : 0);
    const dates = /* @__PURE__ */ new Set();
    const months = /* @__PURE__ */ new Set();
    const removed = [];
    for (const { name, parsed } of copies) {
      dates.add(parsed.date);
      if (parsed.date >= todayDate || dates.size <= BACKUP_DAYS) continue;
      const month = parsed.date.slice(0, 7);
      if (!months.has(month) && months.size < BACKUP_MONTHS) {
        months.add(month);
        continue;
      }
      removed.push(name);
    }
    return removed;
  }

  // client/src/storage/copies.js
  function keepWebBackup(tx, restore) {
    const copies = tx.objectStore(BACKUP_STORE);
    const failed = (event) => {
      event.preventDefault();
      event.stopPropagation();
      warnBackupFailed();
    };
    const now = /* @__PURE__ */ new Date();
    let name = backupName(now, restore);
    const day = name.slice(6, 16);
    const previous = tx.objectStore(DB_STORE).get("state");
    previous.onerror = failed;
    previous.onsuccess = () => {
      if (!previous.result) return;
      const keys = copies.getAllKeys();
      keys.onerror = failed;
      keys.onsuccess = () => {
        const names = keys.result.map(String);
        if (!restore && names.some((n) => (parseBackupName(n) || {}).date === day)) return;
        for (let later = new Date(now); names.includes(name); ) {
          later = new Date(later.getTime() + 1e3);
          if (backupName(later, true).slice(6, 16) !== day) break;
          name = backupName(later, true);
        }
        const text2 = JSON.stringify(previous.result);
        const put = copies.put({ bytes: new Blob([text2]).size, text: text2 }, name);
        put.onerror = failed;
        put.onsuccess = () => {
          const all = names.includes(name) ? names : names.concat(name);
          for (const old of backupsToRemove(all, day)) copies.delete(old);
        };
      };
    };
  }
  async function listBackups() {
    if (IS_DESKTOP) return api("/api/backups", { cache: "no-store" });
    const db = await openDB();
    try {
      const found = await new Promise((resolve, reject) => {
        const list = [];
        const cursor = db.transaction(BACKUP_STORE, "readonly").objectStore(BACKUP_STORE).index(BACKUP_SIZE_INDEX).openKeyCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) {
            resolve(list);
            return;
          }
          const parsed = parseBackupName(at.primaryKey);
          if (parsed) {
            list.push({
              name: at.primaryKey,
              date: parsed.time ? `${parsed.date}T${parsed.time}` : parsed.date,
              bytes: at.key,
              age: parsed.age
            });
          }
          at.continue();
        };
        cursor.onerror = () => reject(cursor.error);
      });
      found.sort((a, b) => a.age < b.age ? 1 : a.age > b.age ? -1 : 0);
      return found.map(({ name, date, bytes }) => ({ name, date, bytes }));
    } finally {
      db.close();
    }
  }
  async function readBackup(name) {
    if (IS_DESKTOP) return api(`/api/backups/${encodeURIComponent(name)}`, { cache: "no-store" });
    const db = await openDB();
    try {
      const record = await new Promise((resolve, reject) => {
        const get = db.transaction(BACKUP_STORE, "readonly").objectStore(BACKUP_STORE).get(name);
        get.onsuccess = () => resolve(get.result);
        get.onerror = () => reject(get.error);
      });
      if (!record) throw new Error("ব্যাকআপ কপি পাওয়া যায়নি");
      return JSON.parse(record.text);
    } finally {
      db.close();
    }
  }
  var backupFailed = false;
  var backupWarned = false;
  function warnBackupFailed() {
    backupFailed = true;
  }
  function tellBackupFailed() {
    if (!backupFailed || backupWarned) return;
    backupWarned = true;
    setTimeout(() => toast("সংরক্ষণ হয়েছে, কিন্তু স্বয়ংক্রিয় ব্যাকআপ কপি রাখা যায়নি", true), 0);
  }

  // client/src/storage/parts.js
  var KEPT_LISTS = ["sales", "purchases", "payments", "expenses", "activity"];
  var LIST_PIECE = 500;
  var KEPT_WHOLE = ["closedYears"];
  var wholeTexts = /* @__PURE__ */ new Map();
  var listPieces = /* @__PURE__ */ new Map();
  function forgetDocumentParts() {
    listPieces = /* @__PURE__ */ new Map();
    wholeTexts = /* @__PURE__ */ new Map();
  }
  function wholeText(key, list) {
    const kept = wholeTexts.get(key);
    if (kept && kept.records.length === list.length && samePlaces(list, 0, kept.records)) return kept.text;
    const text2 = JSON.stringify(list);
    wholeTexts.set(key, { records: list.slice(), text: text2 });
    return text2;
  }
  function recordsText(list, start, end) {
    return JSON.stringify(list.slice(start, end)).slice(1, -1);
  }
  function samePlaces(list, start, records) {
    for (let i = 0; i < records.length; i++) if (list[start + i] !== records[i]) return false;
    return true;
  }
  function listParts(key, list) {
    const kept = listPieces.get(key) || [];
    const pieces = [];
    const parts = [];
    for (let end = list.length, j = 0; end > 0; end -= LIST_PIECE, j++) {
      const start = Math.max(0, end - LIST_PIECE);
      const old = kept[j];
      let piece;
      if (old && old.records.length === end - start && samePlaces(list, start, old.records)) piece = old;
      else piece = { records: list.slice(start, end), text: recordsText(list, start, end) };
      pieces.push(piece);
      parts.push(piece);
    }
    listPieces.set(key, pieces);
    parts.reverse();
    for (let i = parts.length - 1; i > 0; i--) parts.splice(i, 0, ",");
    return ["[", ...parts, "]"];
  }
  function documentParts() {
    const parts = ["{"];
    for (const key of Object.keys(state())) {
      const value2 = state()[key];
      let text2;
      if (KEPT_LISTS.includes(key) && Array.isArray(value2) && value2.length > LIST_PIECE) text2 = listParts(key, value2);
      else if (KEPT_WHOLE.includes(key) && Array.isArray(value2)) text2 = [wholeText(key, value2)];
      else {
        const single = JSON.stringify(value2);
        if (single === void 0) continue;
        text2 = [single];
      }
      parts.push(`${parts.length > 1 ? "," : ""}${JSON.stringify(key)}:`, ...text2);
    }
    for (const key of KEPT_LISTS) {
      if (!(Array.isArray(state()[key]) && state()[key].length > LIST_PIECE)) listPieces.delete(key);
    }
    parts.push("}");
    return parts;
  }
  function partsText(parts) {
    return parts.map((part) => typeof part === "string" ? part : part.text).join("");
  }
  function partsBlob(parts) {
    return new Blob(parts.map((part) => typeof part === "string" ? part : pieceBlob(part)), { type: "application/json" });
  }
  function pieceBlob(piece) {
    if (!piece.blob) piece.blob = new Blob([piece.text]);
    return piece.blob;
  }

  // client/src/storage/browser-db.js
  async function webLoad() {
    let stored = null;
    try {
      const db = await openDB();
      try {
        const [value2, revision] = await new Promise((resolve, reject) => {
          const tx = db.transaction(DB_STORE, "readonly");
          const store = tx.objectStore(DB_STORE);
          const doc = store.get("state");
          const rev = store.get(DB_REVISION);
          tx.oncomplete = () => resolve([doc.result === void 0 ? null : doc.result, rev.result]);
          tx.onerror = () => reject(tx.error);
          tx.onabort = () => reject(tx.error || new Error("IndexedDB transaction aborted"));
        });
        stored = revisionOf(revision);
        if (value2) return { value: value2, revision: stored };
      } finally {
        db.close();
      }
    } catch (error) {
    }
    try {
      return { value: JSON.parse(localStorage.getItem(DB_KEY) ?? "null"), revision: stored };
    } catch (error) {
      return { value: null, revision: stored };
    }
  }
  async function webSave(data, parts, { restore = false, revision = null } = {}) {
    let written = null;
    try {
      const db = await openDB();
      try {
        written = await new Promise((resolve, reject) => {
          const tx = db.transaction([DB_STORE, BACKUP_STORE], "readwrite");
          const store = tx.objectStore(DB_STORE);
          let next = null;
          let conflict = false;
          const rev = store.get(DB_REVISION);
          rev.onsuccess = () => {
            const have = revisionOf(rev.result);
            if (revision !== null && have !== revision) {
              conflict = true;
              tx.abort();
              return;
            }
            keepWebBackup(tx, restore);
            next = have + 1;
            store.put(data, "state");
            store.put(next, DB_REVISION);
          };
          tx.oncomplete = () => resolve(next);
          tx.onerror = () => reject(tx.error);
          tx.onabort = () => reject(conflict ? Object.assign(new Error("STATE_CONFLICT"), { conflict: true }) : tx.error || new Error("IndexedDB transaction aborted"));
        });
      } finally {
        db.close();
      }
    } catch (error) {
      if (error.conflict) throw error;
    }
    try {
      localStorage.setItem(DB_KEY, parts ? partsText(parts) : JSON.stringify(data));
    } catch (error) {
      if (written === null) throw error;
    }
    return written;
  }

  // client/src/model/activity.js
  var REPLACED_LISTS = /* @__PURE__ */ new Set(["sales", "purchases", "payments", "expenses"]);
  var WATCHED = COLLECTIONS.filter((key) => key !== "activity");
  var FOLLOWING_FIELDS = {
    fabrics: ["yards", "rolls", "buyRate", "openingRate"],
    customers: ["due", "totalBuy", "lastBuy"],
    suppliers: ["due", "totalPurchase"]
  };
  var STAMPS = ["madeBy", "madeAt", "changedBy", "changedAt"];
  var SECRET_FIELDS = ["pin"];
  var keyOf = (record, i) => record && record.id !== void 0 ? `id:${record.id}` : `at:${i}`;
  function snapshot(doc) {
    const lists = {};
    for (const key of WATCHED) {
      const list = Array.isArray(doc[key]) ? doc[key] : [];
      const byKey = /* @__PURE__ */ new Map();
      list.forEach((record, i) => {
        byKey.set(keyOf(record, i), { record, text: REPLACED_LISTS.has(key) ? null : JSON.stringify(record) });
      });
      lists[key] = byKey;
    }
    return {
      lists,
      settings: JSON.stringify(doc.settings || {}),
      settingsValue: JSON.parse(JSON.stringify(doc.settings || {})),
      closed: (doc.closedYears || []).length
    };
  }
  function sameRecord(key, was, record) {
    if (was.record === record) return REPLACED_LISTS.has(key) || was.text === JSON.stringify(record);
    return false;
  }
  function fieldChanges(before, after, leaveOut = []) {
    const out = { before: {}, after: {} };
    const keys = /* @__PURE__ */ new Set([...Object.keys(before || {}), ...Object.keys(after || {})]);
    for (const k of keys) {
      if (STAMPS.includes(k) || leaveOut.includes(k)) continue;
      const [a, b] = [JSON.stringify((before || {})[k]), JSON.stringify((after || {})[k])];
      if (a === b) continue;
      if ((before || {})[k] !== void 0) out.before[k] = before[k];
      if ((after || {})[k] !== void 0) out.after[k] = after[k];
    }
    return out;
  }
  var isEmpty = (diff) => !Object.keys(diff.before).length && !Object.keys(diff.after).length;
  function changesSince(snap, doc, { restore = false, event = "" } = {}) {
    const changes = { event: "", added: [], changed: [], removed: [], settings: null };
    if (event) {
      changes.event = event;
      return changes;
    }
    const closed = (doc.closedYears || []).length;
    if (restore || closed !== snap.closed) {
      changes.event = restore ? "restore" : closed > snap.closed ? "close" : "reopen";
      return changes;
    }
    const touched = [];
    for (const key of WATCHED) {
      const before = snap.lists[key];
      const seen = /* @__PURE__ */ new Set();
      (Array.isArray(doc[key]) ? doc[key] : []).forEach((record, i) => {
        const k = keyOf(record, i);
        seen.add(k);
        const was = before.get(k);
        if (!was) changes.added.push({ list: key, record });
        else if (!sameRecord(key, was, record)) {
          const beforeRecord = was.text === null ? was.record : JSON.parse(was.text);
          touched.push({ list: key, before: beforeRecord, after: record });
        }
      });
      for (const [k, was] of before) if (!seen.has(k)) changes.removed.push({ list: key, record: was.record });
    }
    const withBill = changes.added.length > 0 || changes.removed.length > 0;
    for (const change of touched) {
      const following = withBill ? FOLLOWING_FIELDS[change.list] || [] : [];
      if (!isEmpty(fieldChanges(change.before, change.after, following))) changes.changed.push(change);
    }
    if (JSON.stringify(doc.settings || {}) !== snap.settings) {
      const diff = fieldChanges(snap.settingsValue, doc.settings || {});
      if (!isEmpty(diff)) changes.settings = diff;
    }
    return changes;
  }
  function anyChange(changes) {
    return Boolean(changes.event || changes.added.length || changes.changed.length || changes.removed.length || changes.settings);
  }
  function recordLabel(record) {
    if (!record) return "";
    return String(record.invoice || record.name || record.title || record.category || record.id || "");
  }
  function withoutSecrets(record) {
    if (!record || typeof record !== "object") return record;
    const copy = { ...record };
    for (const k of SECRET_FIELDS) delete copy[k];
    return copy;
  }
  function activityEntries(changes, person, now = /* @__PURE__ */ new Date()) {
    const base = () => ({ id: uid("ACT"), at: now.toISOString(), date: today(now), by: person.id, byName: person.name });
    if (changes.event) return [{ ...base(), kind: changes.event }];
    const entries = [];
    for (const { list, record } of changes.added) {
      entries.push({ ...base(), kind: list === "returns" ? "return" : "add", list, recordId: record && record.id, label: recordLabel(record) });
    }
    for (const { list, before, after } of changes.changed) {
      const pinChanged = list === "people" && JSON.stringify(before.pin) !== JSON.stringify(after.pin);
      const diff = fieldChanges(before, after, SECRET_FIELDS);
      const entry = { ...base(), kind: pinChanged ? "pin" : "edit", list, recordId: after.id, label: recordLabel(after) };
      if (!isEmpty(diff)) Object.assign(entry, diff);
      entries.push(entry);
    }
    for (const { list, record } of changes.removed) {
      entries.push({ ...base(), kind: "delete", list, recordId: record && record.id, label: recordLabel(record), record: withoutSecrets(record) });
    }
    if (changes.settings) entries.push({ ...base(), kind: "settings", list: "settings", label: "", ...changes.settings });
    return entries;
  }
  function stampRecords(changes, person, now = /* @__PURE__ */ new Date()) {
    const at = now.toISOString();
    for (const { record } of changes.added) {
      if (record && typeof record === "object") Object.assign(record, { madeBy: person.id, madeAt: at });
    }
    for (const { after } of changes.changed) {
      if (after && typeof after === "object") Object.assign(after, { changedBy: person.id, changedAt: at });
    }
  }
  function appendActivity(doc, entries) {
    if (!Array.isArray(doc.activity)) doc.activity = [];
    doc.activity.unshift(...entries.reverse());
  }

  // client/src/model/people.js
  var ROLES = [["owner", "মালিক"], ["manager", "ম্যানেজার"], ["salesman", "বিক্রয়কর্মী"]];
  function roleName(role) {
    return (ROLES.find(([id]) => id === role) || ROLES[2])[1];
  }
  var OWNER_ONLY = ["people", "backup", "closeYear", "delete"];
  var MANAGED = [
    "settings",
    "import",
    "profit",
    "purchase",
    "return",
    "belowCost",
    "backdate",
    "overLimit",
    "stockMove",
    "stockCount"
  ];
  var ACTIONS = [...OWNER_ONLY, ...MANAGED];
  var ROLE_TABLE = {
    owner: Object.fromEntries(ACTIONS.map((a) => [a, true])),
    manager: Object.fromEntries(MANAGED.map((a) => [a, true])),
    salesman: { purchase: "ask", return: "ask", belowCost: "ask", overLimit: "ask" }
  };
  function may(role, action) {
    const rule = (ROLE_TABLE[role] || ROLE_TABLE.salesman)[action];
    if (rule === true) return "yes";
    return rule === "ask" ? "ask" : "no";
  }
  var ACTION_TEXT = {
    people: "লোকজন ও পিন বদলানো",
    backup: "ব্যাকআপ থেকে ফেরানো",
    closeYear: "বছর সমাপ্ত করা বা খোলা",
    delete: "মুছে ফেলা",
    settings: "সেটিংস বদলানো",
    import: "ইমপোর্ট",
    profit: "লাভ দেখা",
    purchase: "ক্রয়",
    return: "ফেরত/বাতিল",
    belowCost: "ক্রয়মূল্যের নিচে বিক্রয়",
    backdate: "আজকের আগের তারিখে হিসাব",
    overLimit: "সীমার বেশি খরচ",
    stockMove: "স্টক স্থানান্তর",
    stockCount: "স্টক গণনা"
  };
  function people(doc) {
    return Array.isArray(doc.people) ? doc.people.filter((p) => p && p.id && !p.removed) : [];
  }
  function personWithId(doc, id) {
    return people(doc).find((p) => p.id === id) || null;
  }
  function peopleInForce(doc) {
    return people(doc).some((p) => p.role === "owner" && p.pin && p.pin.hash);
  }
  function counterPeople(doc) {
    return people(doc).filter((p) => p.pin && p.pin.hash);
  }
  var DEFAULT_IDLE_MINUTES = 15;
  function idleMinutes(doc) {
    const m = Number(doc.settings && doc.settings.idleMinutes);
    return Number.isFinite(m) && m >= 1 ? m : DEFAULT_IDLE_MINUTES;
  }
  function expenseLimit(doc) {
    const n = Number(doc.settings && doc.settings.staffExpenseLimit);
    return Number.isFinite(n) && n >= 0 ? n : 0;
  }
  var PEOPLE_SETTINGS = ["idleMinutes", "staffExpenseLimit"];
  var WHOLE_DOCUMENT = { restore: "backup", close: "closeYear", reopen: "closeYear", import: "import" };
  function actionsNeeded(changes, doc, day) {
    const needed = /* @__PURE__ */ new Set();
    if (WHOLE_DOCUMENT[changes.event]) needed.add(WHOLE_DOCUMENT[changes.event]);
    const products = new Map((doc.fabrics || []).map((p) => [p && p.id, p]));
    for (const { list, record } of changes.added) {
      if (list === "purchases") needed.add("purchase");
      if (list === "returns") needed.add("return");
      if (list === "stockMoves") needed.add("stockMove");
      if (list === "stockCounts") needed.add("stockCount");
      if (list === "sales" && belowCost(record, products)) needed.add("belowCost");
      if (list === "expenses" && toPaisa(record.amount) > toPaisa(expenseLimit(doc))) needed.add("overLimit");
    }
    for (const { list, after } of changes.changed) {
      if (list === "purchases") needed.add("purchase");
      if (list === "sales" && belowCost(after, products)) needed.add("belowCost");
      if (list === "expenses" && toPaisa(after.amount) > toPaisa(expenseLimit(doc))) needed.add("overLimit");
    }
    const dated = changes.changed.filter((c) => c.list !== "quotes").map((c) => ({ list: c.list, record: c.after }));
    for (const { list, record } of [...changes.added, ...dated]) {
      if (list === "people") needed.add("people");
      if (record && typeof record.date === "string" && /^\d{4}-\d{2}-\d{2}$/.test(record.date) && record.date < day) needed.add("backdate");
    }
    const removed = changes.removed.filter((c) => c.list !== "heldBills");
    if (removed.length) needed.add(removed.some((c) => c.list === "people") ? "people" : "delete");
    if (changes.settings) {
      for (const key of Object.keys(changes.settings.after)) needed.add(PEOPLE_SETTINGS.includes(key) ? "people" : "settings");
    }
    return ACTIONS.filter((a) => needed.has(a));
  }
  function belowCost(sale, products) {
    const product = sale && products.get(sale.fabricId);
    return Boolean(product) && toPaisa(sale.rate) < toPaisa(product.buyRate);
  }
  function verdict(role, actions) {
    return {
      refused: actions.filter((a) => may(role, a) === "no"),
      ask: actions.filter((a) => may(role, a) === "ask")
    };
  }

  // client/src/storage/duty.js
  var dutyId = null;
  function setDuty(id) {
    dutyId = id;
  }
  function dutyPerson() {
    return dutyId === null ? null : personWithId(state(), dutyId);
  }
  var askOwner = async () => null;
  function askOwnerWith(ask) {
    askOwner = ask;
  }
  function watchBegin() {
    const doc = state();
    if (!peopleInForce(doc) && dutyId === null) return null;
    return { snap: snapshot(doc), person: dutyPerson() };
  }
  async function watchEnd(watch, options = {}, approval = {}) {
    if (!watch) return;
    const doc = state();
    const changes = changesSince(watch.snap, doc, options);
    if (!anyChange(changes)) return;
    const person = watch.person || dutyPerson();
    if (!person) {
      if (!peopleInForce(doc)) return;
      throw new Error("আগে পিন দিয়ে কাজ শুরু করুন");
    }
    const { refused, ask } = verdict(person.role, actionsNeeded(changes, doc, today()));
    if (refused.length) {
      throw new Error(`${roleName(person.role)} এটি করতে পারেন না: ${refused.map((a) => ACTION_TEXT[a]).join(", ")}`);
    }
    if (ask.length && !approval.owner) {
      const owner = await askOwner(ask.map((a) => ACTION_TEXT[a]));
      if (!owner) throw new Error(`মালিকের পিন ছাড়া এটি করা যায় না: ${ask.map((a) => ACTION_TEXT[a]).join(", ")}`);
      approval.owner = { id: owner.id, name: owner.name };
    }
    const now = /* @__PURE__ */ new Date();
    stampRecords(changes, person, now);
    const entries = activityEntries(changes, person, now);
    if (ask.length) for (const entry of entries) entry.approvedBy = approval.owner.id;
    appendActivity(doc, entries);
  }

  // client/src/storage/early-read.js
  function takeEarlyRead() {
    const taken = window.veskoStateRequest || null;
    delete window.veskoStateRequest;
    return taken;
  }

  // client/src/storage/splice.js
  var SHORTEST_COPY = 256;
  var SHORTEST_DIFFERENCE = 4096;
  var encoder = new TextEncoder();
  function encode(text2) {
    const bytes = new Uint8Array(text2.length * 3);
    return bytes.subarray(0, encoder.encodeInto(text2, bytes).written);
  }
  function textOf(part) {
    return typeof part === "string" ? part : part.text;
  }
  function pieceSize(piece) {
    if (piece.size === void 0) piece.size = utf8Length(piece.text);
    return piece.size;
  }
  function partSize(part) {
    return typeof part === "string" ? utf8Length(part) : pieceSize(part);
  }
  function copyable(part) {
    return typeof part !== "string" || part.length >= SHORTEST_COPY;
  }
  function memberName(parts, i) {
    const part = parts[i];
    const before = parts[i - 1];
    return typeof part === "string" && part.length >= SHORTEST_DIFFERENCE && typeof before === "string" ? before : void 0;
  }
  var placesByParts = /* @__PURE__ */ new WeakMap();
  function placesOf(parts) {
    let known = placesByParts.get(parts);
    if (known) return known;
    known = { places: /* @__PURE__ */ new Map(), members: /* @__PURE__ */ new Map() };
    let offset = 0;
    parts.forEach((part, i) => {
      const size = partSize(part);
      noteParts(known, parts, i, offset, size);
      offset += size;
    });
    placesByParts.set(parts, known);
    return known;
  }
  function noteParts(known, parts, i, offset, size, bytes) {
    const part = parts[i];
    if (copyable(part) && !known.places.has(part)) known.places.set(part, [offset, size]);
    const name = memberName(parts, i);
    if (name !== void 0 && !known.members.has(name)) known.members.set(name, { text: part, offset, size, bytes });
  }
  function measureParts(parts) {
    placesOf(parts);
  }
  var Steps = class {
    constructor() {
      this.chunks = [];
      this.copy = null;
      this.insert = [];
      this.insertSize = 0;
      this.sent = 0;
    }
    copyRange(offset, length) {
      if (!length) return;
      this.endInsert();
      if (this.copy && this.copy[0] + this.copy[1] === offset) this.copy[1] += length;
      else {
        this.endCopy();
        this.copy = [offset, length];
      }
    }
    send(bytes) {
      if (!bytes.length) return;
      this.endCopy();
      this.insert.push(bytes);
      this.insertSize += bytes.length;
      this.sent += bytes.length;
    }
    endCopy() {
      if (this.copy) this.chunks.push(encode(`c${this.copy[0]},${this.copy[1]}
`));
      this.copy = null;
    }
    endInsert() {
      if (!this.insertSize) return;
      this.chunks.push(encode(`i${this.insertSize}
`), ...this.insert);
      this.insert = [];
      this.insertSize = 0;
    }
    body() {
      this.endCopy();
      this.endInsert();
      const body = new Uint8Array(this.chunks.reduce((total, chunk) => total + chunk.length, 0));
      let at = 0;
      for (const chunk of this.chunks) {
        body.set(chunk, at);
        at += chunk.length;
      }
      return body;
    }
  };
  function sendDifference(steps, bytes, old) {
    const before = old.bytes || encode(old.text);
    const most = Math.min(bytes.length, before.length);
    let start = 0;
    while (start < most && bytes[start] === before[start]) start++;
    let end = 0;
    while (end < most - start && bytes[bytes.length - 1 - end] === before[before.length - 1 - end]) end++;
    steps.copyRange(old.offset, start);
    steps.send(bytes.subarray(start, bytes.length - end));
    steps.copyRange(old.offset + old.size - end, end);
  }
  function spliceBody(base, parts) {
    const from = placesOf(base);
    const known = { places: /* @__PURE__ */ new Map(), members: /* @__PURE__ */ new Map() };
    const steps = new Steps();
    let size = 0;
    parts.forEach((part, i) => {
      const at = copyable(part) ? from.places.get(part) : void 0;
      const name = memberName(parts, i);
      const old = name === void 0 ? void 0 : from.members.get(name);
      if (at) {
        noteParts(known, parts, i, size, at[1], old && old.text === part ? old.bytes : void 0);
        steps.copyRange(at[0], at[1]);
        size += at[1];
        return;
      }
      const bytes = encode(textOf(part));
      if (typeof part !== "string") part.size = bytes.length;
      noteParts(known, parts, i, size, bytes.length, bytes);
      size += bytes.length;
      if (old) sendDifference(steps, bytes, old);
      else steps.send(bytes);
    });
    placesByParts.set(parts, known);
    return { body: steps.body(), size, sent: steps.sent };
  }

  // client/src/storage/store.js
  var listeners = [];
  function subscribe(listener) {
    listeners.push(listener);
  }
  function tell(what) {
    for (const listener of listeners) listener(what);
  }
  var storageMode = "Browser Local Database";
  function storageModeName() {
    return storageMode;
  }
  var ready = false;
  function isReady() {
    return ready;
  }
  var booksStored = false;
  function hasStoredBooks() {
    return booksStored;
  }
  var savedParts = null;
  var heldTag = null;
  var tagSince = 0;
  var readTag = null;
  function holdTag(tag) {
    heldTag = tag;
    tagSince = performance.now();
  }
  function keepAdoptedText() {
    if (!ready || savedParts !== null) return;
    savedParts = documentParts();
    savedIsStored = Boolean(readText) && sameText(savedParts, readText);
    readText = null;
  }
  var savedIsStored = false;
  var readText = null;
  function sameText(parts, read2) {
    const text2 = partsText(parts);
    return text2 === read2.text && utf8Length(text2) === read2.bytes;
  }
  var BODY_WARNING = Math.floor(BODY_LIMIT * 0.8);
  var bodyWarned = false;
  function warnOfSize(bytes) {
    if (bodyWarned || bytes <= BODY_WARNING) return;
    bodyWarned = true;
    setTimeout(() => toast(`খাতার আকার ${megabytes(bytes)}: সীমার (${megabytes(BODY_LIMIT)}) কাছাকাছি। ব্যাকআপ নিয়ে পুরোনো বছরের হিসাব আলাদা রাখুন।`, true), 2600);
  }
  async function storageRead() {
    if (!IS_DESKTOP) {
      const { value: value2, revision } = await webLoad();
      readTag = revision;
      return value2;
    }
    const response = await request("/api/state", { cache: "no-store" }, takeEarlyRead());
    readTag = response.headers.get("ETag");
    readText = null;
    return answerBody(response, (text2, bytes) => {
      readText = { text: text2, bytes };
    });
  }
  async function hostSave(parts, restore) {
    const headers = { "If-Match": heldTag };
    if (!restore && savedIsStored && heldTag !== null) {
      const { body: body2, size } = spliceBody(savedParts, parts);
      try {
        const response2 = await request("/api/state/splice", {
          method: "POST",
          headers: { ...headers, "Content-Type": "application/octet-stream" },
          body: body2
        });
        return { response: response2, size };
      } catch (error) {
        if (error.status !== 400) throw error;
        savedIsStored = false;
      }
    }
    const body = partsBlob(parts);
    if (heldTag === null) delete headers["If-Match"];
    if (restore) headers["X-Restore"] = "1";
    const response = await request("/api/state", {
      method: "POST",
      headers: { ...headers, "Content-Type": "application/json" },
      body
    });
    return { response, size: body.size };
  }
  async function persist({ restore = false } = {}) {
    if (halted()) throw new Error(halted());
    if (!ready) throw new Error("তথ্য এখনও লোড হয়নি");
    try {
      normalize();
      const parts = documentParts();
      if (IS_DESKTOP) {
        storageMode = "PC Local Database";
        const { response, size } = await hostSave(parts, restore);
        holdTag(response.headers.get("ETag"));
        savedIsStored = true;
        if (response.headers.get("X-Backup") === "failed") warnBackupFailed();
        warnOfSize(size);
      } else {
        storageMode = "Browser Local Database";
        holdTag(await webSave(state(), parts, { restore, revision: heldTag }));
        announceSave();
      }
      savedParts = parts;
      booksStored = true;
      tellBackupFailed();
    } catch (error) {
      rollback();
      throw await storeFailure(error);
    }
    tell("saved");
  }
  function rollback() {
    if (savedParts !== null) replaceState(JSON.parse(partsText(savedParts)));
  }
  async function adoptStored(onlyIfNewer) {
    const loaded = await storageRead();
    if (onlyIfNewer && readTag !== null && readTag === heldTag) {
      readText = null;
      return false;
    }
    replaceState(acceptable(loaded) ? loaded : demoBooks());
    booksStored = acceptable(loaded);
    normalize();
    holdTag(readTag);
    savedParts = null;
    savedIsStored = false;
    forgetDocumentParts();
    keepAdoptedText();
    return true;
  }
  var commitQueue = Promise.resolve();
  var COMMIT_TRIES = 3;
  var MERGED_NOTE = "খাতাটি অন্য উইন্ডোতেও বদলানো হয়েছিল, দুটো পরিবর্তনই রাখা হয়েছে";
  function savedToast(text2, merged) {
    toast(merged ? `${MERGED_NOTE}। ${text2}` : text2);
  }
  function commit(change, options) {
    const run = commitQueue.then(async () => {
      if (halted()) throw new Error(halted());
      if (!ready) throw new Error("তথ্য এখনও লোড হয়নি");
      keepAdoptedText();
      const approval = {};
      for (let attempt = 1; ; attempt += 1) {
        const merged = attempt > 1;
        try {
          const watch = watchBegin();
          await change();
          await watchEnd(watch, options, approval);
        } catch (error) {
          rollback();
          if (merged) tell("redraw");
          throw error;
        }
        try {
          await persist(options);
          if (merged) tell("settings");
          return merged;
        } catch (error) {
          if (!error.conflict) {
            if (merged) tell("redraw");
            throw error;
          }
        }
        await adoptStoredOrHalt();
        if (attempt === COMMIT_TRIES) {
          tell("redraw");
          throw new Error("খাতাটি অন্য উইন্ডোতেও একই সময়ে বদলানো হচ্ছে; আবার চেষ্টা করুন");
        }
      }
    });
    commitQueue = run.catch(() => {
    });
    return run;
  }
  async function adoptStoredOrHalt(onlyIfNewer = false) {
    try {
      return await adoptStored(onlyIfNewer);
    } catch (error) {
      throw await storeFailure(error);
    }
  }
  var refreshQueued = false;
  function noticeStoredChange(tag) {
    if (!ready || halted() || refreshQueued) return;
    if (tag !== void 0 && tag !== null && tag === heldTag) return;
    refreshQueued = true;
    commitQueue = commitQueue.then(async () => {
      refreshQueued = false;
      if (halted() || tag !== void 0 && tag !== null && tag === heldTag) return;
      if (await adoptStoredOrHalt(true)) tell("redraw");
    }).catch(() => {
    });
  }
  var saveChannel = !IS_DESKTOP && typeof BroadcastChannel === "function" ? new BroadcastChannel(DB_NAME) : null;
  if (saveChannel) saveChannel.onmessage = (event) => noticeStoredChange(event.data && event.data.revision);
  function announceSave() {
    if (saveChannel) saveChannel.postMessage({ revision: heldTag });
  }
  function heartbeatAnswered(response, sent) {
    const tag = response.headers.get("X-State-ETag");
    if (tag !== null && sent >= tagSince) noticeStoredChange(tag);
  }
  function setReady() {
    ready = true;
    if (halted()) return;
    for (const el of $$('[data-quick="sale"], [data-quick="purchase"], [data-quick="collection"], #restoreInput, #restoreBtn')) el.disabled = false;
  }
  async function adoptAtStartUp() {
    const loaded = await storageRead();
    await nextTask();
    replaceState(acceptable(loaded) ? loaded : demoBooks());
    booksStored = acceptable(loaded);
    normalize();
    performance.mark("document loaded");
    savedParts = null;
    savedIsStored = false;
    forgetDocumentParts();
    holdTag(readTag);
    storageMode = IS_DESKTOP ? "PC Local Database" : "Browser Local Database";
    setReady();
  }
  function prepareFirstSave() {
    if (!IS_DESKTOP || savedParts === null) return;
    if (savedIsStored) measureParts(savedParts);
    else partsBlob(savedParts);
  }

  // client/src/ui/markup.js
  function stat(label, value2, sub, color, needs = "") {
    return `<div class="card stat"${needs ? ` data-needs="${needs}"` : ""}><div class="label">${label}</div><div class="value">${value2}</div><div class="sub">${sub}</div><div class="bar"><i style="width:78%;background:${color || "var(--purple)"}"></i></div></div>`;
  }
  function ledgerTable(heads, rows) {
    return `<table><thead><tr>${heads.map((h) => `<th>${h}</th>`).join("")}</tr></thead><tbody>${rows}</tbody></table>`;
  }
  function labelCells(root) {
    for (const table of $$("table", root)) {
      const frame = table.closest(".tablewrap");
      if (frame && !frame.hasAttribute("tabindex")) frame.tabIndex = 0;
      const headCells = $$("thead th", table);
      const heads = headCells.map((th) => th.textContent.trim());
      if (!heads.length) continue;
      headCells.forEach((th, i) => {
        if (heads[i] === "অ্যাকশন" || heads[i] === "") th.dataset.actions = "";
      });
      for (const row4 of $$("tbody tr:not([data-labelled])", table)) {
        let column = 0;
        for (const cell2 of row4.cells) {
          if (cell2.tagName === "TD" && !cell2.hasAttribute("data-label")) cell2.dataset.label = heads[column] || "";
          column += cell2.colSpan || 1;
        }
        row4.dataset.labelled = "";
      }
    }
  }
  function bindRowButtons(el, attr, action) {
    const key = attr.replace(/-([a-z])/g, (_, c) => c.toUpperCase());
    for (const button of $$(`[data-${attr}]`, el)) button.onclick = () => action(button.dataset[key]);
  }
  function figureColor(value2, color) {
    return toPaisa(value2) < 0 ? "var(--red)" : color;
  }
  function dueCell(due) {
    return `<td style="color:${figureColor(due, num(due) !== 0 ? "var(--gold)" : "var(--green)")}">${money(due)}</td>`;
  }
  function reportLine(text2, value2, color) {
    return `<div class="reportline"><span>${text2}</span><b${color ? ` style="color:${color}"` : ""}>${value2}</b></div>`;
  }
  function reportCard(heading, lines, needs = "") {
    return `<div class="card"${needs ? ` data-needs="${needs}"` : ""}><h3>${heading}</h3>${lines}</div>`;
  }
  function downloadText(name, text2, type) {
    const url = URL.createObjectURL(new Blob([text2], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // client/src/ui/long-list.js
  var LIST_WHOLE = 500;
  var LIST_STEP = 200;
  var LIST_SEARCH_FIELDS = ["invoice", "customer", "supplier", "party", "fabric", "category", "title", "note", "date"];
  var listViews = {};
  function resetListViews() {
    listViews = {};
  }
  var searchTexts = /* @__PURE__ */ new WeakMap();
  function forgetSearchTexts() {
    searchTexts = /* @__PURE__ */ new WeakMap();
  }
  function listView(key) {
    if (!listViews[key]) listViews[key] = { query: "", from: "", to: "", shown: LIST_STEP, opened: /* @__PURE__ */ new Set() };
    return listViews[key];
  }
  function openedRows(key) {
    return listView(key).opened;
  }
  function recordText(record) {
    const parts = [];
    for (const key of LIST_SEARCH_FIELDS) {
      const value2 = record[key];
      if (value2 !== void 0 && value2 !== null && typeof value2 !== "object") parts.push(String(value2));
    }
    if (record.date) parts.push(fmtDate(record.date));
    if (Array.isArray(record.items)) {
      for (const item of record.items) if (item && item.fabric) parts.push(String(item.fabric));
    }
    return parts;
  }
  function searchText(entry, textOf2) {
    let text2 = searchTexts.get(entry);
    if (text2 === void 0) {
      text2 = latinDigits(textOf2(entry).filter((p) => p !== void 0 && p !== null).join("\n").toLowerCase());
      searchTexts.set(entry, text2);
    }
    return text2;
  }
  function listMatches(key, list, textOf2) {
    const view2 = listView(key);
    const words = latinDigits(view2.query.toLowerCase()).split(/\s+/).filter(Boolean);
    if (!words.length && !view2.from && !view2.to) return list;
    return list.filter((entry) => {
      if (!entry || typeof entry !== "object") return false;
      const date = String(entry.date ?? "");
      if (view2.from && date < view2.from || view2.to && date > view2.to) return false;
      if (!words.length) return true;
      const text2 = searchText(entry, textOf2);
      return words.every((word) => text2.includes(word));
    });
  }
  function listDrawnCount(key, list, matches) {
    if (matches === list && matches.length <= LIST_WHOLE) return matches.length;
    return Math.min(matches.length, listView(key).shown);
  }
  function listTools(key, dates, placeholder) {
    const view2 = listView(key);
    const id = `list${key.charAt(0).toUpperCase()}${key.slice(1)}`;
    return `<div class="listtools" data-list="${key}"><div class="field search"><label for="${id}Search">খুঁজুন</label><input id="${id}Search" type="search" data-list-search value="${esc(view2.query)}" placeholder="${esc(placeholder)}" autocomplete="off"></div>` + (dates ? `<div class="field day"><label for="${id}From">থেকে</label><input id="${id}From" type="date" data-list-from value="${esc(view2.from)}"></div><div class="field day"><label for="${id}To">পর্যন্ত</label><input id="${id}To" type="date" data-list-to value="${esc(view2.to)}"></div>` : "") + "</div>";
  }
  function listMore(list, matches, drawn2) {
    const all = matches === list;
    if (drawn2 < matches.length) {
      return `<button type="button" class="secondary" data-list-more>আরও ${numText(Math.min(LIST_STEP, matches.length - drawn2))}টি দেখান (মোট ${numText(matches.length)}টি${all ? "" : " মিলেছে"})</button><span class="muted">${numText(drawn2)}টি দেখানো হচ্ছে</span>`;
    }
    if (all) return "";
    return `<span class="muted">${matches.length ? `${numText(matches.length)}টি মিলেছে` : "কিছু মেলেনি"}</span>`;
  }
  function listFrame(heads, wrapStyle, rows) {
    if (!heads) return `<div class="cards-list" data-list-rows>${rows}</div>`;
    return `<div class="tablewrap"${wrapStyle ? ` style="${wrapStyle}"` : ""}>${ledgerTable(heads, rows)}</div>`;
  }
  function drawList(el, key, {
    list = state()[key],
    before = "",
    heads,
    row: row4,
    bind,
    text: text2 = recordText,
    dates = true,
    placeholder = "চালান নম্বর, পার্টি, পণ্য, নোট বা তারিখ",
    wrapStyle = ""
  }) {
    let matches = listMatches(key, list, text2);
    let drawn2 = listDrawnCount(key, list, matches);
    el.innerHTML = `${before}${listTools(key, dates, placeholder)}${listFrame(heads, wrapStyle, matches.slice(0, drawn2).map(row4).join(""))}<div class="listmore">${listMore(list, matches, drawn2)}</div>`;
    const rows = heads ? $(".tablewrap tbody", el) : $("[data-list-rows]", el);
    const more = $(".listmore", el);
    const bindMore = () => {
      const button = $("[data-list-more]", more);
      if (!button) return;
      button.onclick = () => {
        const next = Math.min(matches.length, drawn2 + LIST_STEP);
        rows.insertAdjacentHTML("beforeend", matches.slice(drawn2, next).map(row4).join(""));
        drawn2 = next;
        listView(key).shown = drawn2;
        more.innerHTML = listMore(list, matches, drawn2);
        if (bind) bind(el);
        bindMore();
      };
    };
    const redraw = () => {
      const view2 = listView(key);
      view2.query = $("[data-list-search]", el).value;
      view2.from = dates ? $("[data-list-from]", el).value : "";
      view2.to = dates ? $("[data-list-to]", el).value : "";
      view2.shown = LIST_STEP;
      matches = listMatches(key, list, text2);
      drawn2 = listDrawnCount(key, list, matches);
      rows.innerHTML = matches.slice(0, drawn2).map(row4).join("");
      more.innerHTML = listMore(list, matches, drawn2);
      if (bind) bind(el);
      bindMore();
    };
    for (const input2 of $$(".listtools input", el)) input2.oninput = redraw;
    if (bind) bind(el);
    bindMore();
  }

  // client/src/ui/frame.js
  function redrawStored() {
    applySettings();
    renderPage();
  }
  var APP_TITLE = "ভেস্কো হিসাব";
  var menus = [];
  var subpages = {};
  var labelling = null;
  function labelTablesAsDrawn() {
    if (labelling) return;
    const content = $("#content");
    labelling = new MutationObserver(() => labelCells(content));
    labelling.observe(content, { childList: true, subtree: true });
  }
  function usePages(menu, others) {
    labelTablesAsDrawn();
    menus = menu;
    subpages = Object.fromEntries(others.map((page) => [page.id, page]));
  }
  var current = "dashboard";
  var lang = "bn";
  function currentPage() {
    return current;
  }
  function pageTitle(id) {
    if (subpages[id]) return subpages[id][lang === "bn" ? "bn" : "en"];
    const page = menus.find((entry) => entry.id === id);
    if (lang === "bn") return page ? page.bn : id;
    return page ? page.en : id;
  }
  function renderNav() {
    const marked = subpages[current] ? subpages[current].menu() : current;
    $("#sidebar").innerHTML = menus.map(({ id, icon, bn, en }) => `<button type="button" class="navbtn${id === marked ? " active" : ""}" data-page="${id}"><span aria-hidden="true">${icon}</span><span>${lang === "bn" ? bn : en}</span></button>`).join("") + '<div class="side-note"><b>🔒 Local Data Only</b><br>দোকানের কোনো ব্যবসার তথ্য এই মেশিন থেকে কোথাও পাঠানো হয় না।</div>';
    for (const el of $$("[data-page]")) el.onclick = () => openPage(el.dataset.page);
  }
  function openPage(id) {
    current = id;
    $("#printOffer").classList.add("hidden");
    resetListViews();
    renderNav();
    const title = pageTitle(id);
    $("#pageTitle").textContent = title;
    $("#windowTitle").textContent = `${APP_TITLE} — ${title}`;
    renderPage();
  }
  function renderPage() {
    forgetSearchTexts();
    updateStatusUI();
    setActions();
    const content = $("#content");
    const page = menus.find((entry) => entry.id === current) || subpages[current];
    if (page) page.render(content);
    else content.innerHTML = "";
    markSearchKey();
    fillPrintHead();
    if (halted()) disableSaving();
  }
  function fillPrintHead() {
    const dates = $$('#content input[type="date"]').map((el) => el.value).filter(Boolean);
    const when = dates.length ? `সময়: ${dates.map((d) => fmtDate(d)).join(" — ")}` : `তারিখ: ${fmtDate(today())}`;
    $("#printHead").innerHTML = `<h1>${esc(state().settings.businessName || "")}</h1><p><b>${esc(pageTitle(current))}</b> • ${esc(when.replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]))}</p>`;
  }
  function markSearchKey() {
    const search = $('#content input[type="search"]');
    if (!search) return;
    search.title = "খুঁজুন (/)";
    search.setAttribute("aria-keyshortcuts", "/");
  }
  function setActions(html) {
    $("#pageActions").innerHTML = html || "";
  }
  function updateStatusUI() {
    const boxes = sum(state().fabrics, (f) => f.rolls);
    const units = sum(state().fabrics, (f) => f.yards);
    const todaySales = todaysSales().total;
    $("#footerState").textContent = `${storageModeName().toUpperCase()} • ${numText(boxes)} বক্স • ${numText(units)} ইউনিট`;
    const lines = [
      ["আজকের বিক্রয়", todaySales, "var(--gold)"],
      ["মোট বিক্রয়", sum(state().sales, (s) => s.total) - sum(returnsOf("sale"), (r) => r.amount), "var(--text)"],
      ["মোট খরচ", sum(state().expenses, (e) => e.amount), "var(--red)"],
      ["পার্টির বাকি", sum(state().customers, (c) => c.due), "#fdba74"]
    ];
    $("#rightSummary").innerHTML = lines.map(([label, amount, color]) => `<div class="line"><span class="muted">${label}</span><b style="color:${figureColor(amount, color)}">${money(amount)}</b></div>`).join("");
    $("#storageNote").innerHTML = "<b>ডেটা স্টোরেজ</b><br>" + (IS_DESKTOP ? "Desktop app: সব ব্যবসার ডেটা এই PC-র Local AppData ফাইলে থাকবে।" : "Web/PWA: সব ব্যবসার ডেটা এই ব্রাউজারের IndexedDB-তে থাকবে।") + "<br><br><b>সার্ভারে ব্যবসার ডেটা: NONE</b>";
  }
  function applySettings() {
    const s = state().settings || {};
    $("#brandName").textContent = s.businessName ?? "";
    $("#profilePhone").textContent = s.phone ?? "";
    $("#profilePlace").textContent = s.address ?? "";
    $("#demoBanner").classList.toggle("hidden", s.demo !== true);
  }
  function setLanguage(next) {
    lang = next;
    $("#bnBtn").classList.toggle("active", next === "bn");
    $("#enBtn").classList.toggle("active", next === "en");
    openPage(current);
  }
  var CLOCK_FORMAT = { day: "2-digit", month: "short", hour: "2-digit", minute: "2-digit" };
  function tickClock() {
    $("#clock").textContent = (/* @__PURE__ */ new Date()).toLocaleString("bn-BD", CLOCK_FORMAT);
  }

  // client/src/ui/closed-books.js
  var read = /* @__PURE__ */ new Map();
  var reading = /* @__PURE__ */ new Set();
  function yearsReached(from, to) {
    return closedYears(state()).filter((y) => y.archive && (!to || y.from <= to) && (!from || y.to >= from));
  }
  function archivesFor(from, to) {
    const years = yearsReached(from, to);
    const missing = years.filter((y) => !read.has(y.archive));
    if (!missing.length) return years.map((y) => read.get(y.archive));
    for (const year of missing) {
      if (reading.has(year.archive)) continue;
      reading.add(year.archive);
      readArchive(year.archive).then((doc) => {
        read.set(year.archive, doc);
        reading.delete(year.archive);
        if (!reading.size) renderPage();
      }, (error) => {
        reading.delete(year.archive);
        read.set(year.archive, {});
        toast(`বন্ধ বছরের আর্কাইভ পড়া যায়নি: ${errText(error)}`, true);
        if (!reading.size) renderPage();
      });
    }
    return null;
  }
  var ARCHIVE_WAIT = '<div class="empty">বন্ধ বছরের আর্কাইভ থেকে হিসাব পড়া হচ্ছে…</div>';

  // client/src/ui/dialog.js
  var fieldSeq = 0;
  var modalSeq = 0;
  var REQUIRED_INPUTS = /* @__PURE__ */ new Set(["name", "title", "date", "amount", "yards", "rate", "counted"]);
  function field(label, name, value2 = "", type = "text", cls = "", after = "") {
    const id = `fld${++fieldSeq}`;
    const step = type === "number" ? ' step="any"' : "";
    const required = REQUIRED_INPUTS.has(name) ? " required" : "";
    return `<div class="field${cls ? ` ${cls}` : ""}"><label for="${id}">${label}</label><input id="${id}" name="${name}" type="${type}" value="${esc(value2)}"${step}${required}>${after}</div>`;
  }
  function selectField(label, name, options, value2, cls = "") {
    const id = `fld${++fieldSeq}`;
    const entries = (options || []).map((option) => {
      const [optionValue, text2] = Array.isArray(option) ? option : [option, option];
      return `<option value="${esc(optionValue)}"${optionValue === value2 ? " selected" : ""}>${esc(text2)}</option>`;
    }).join("");
    return `<div class="field${cls ? ` ${cls}` : ""}"><label for="${id}">${label}</label><select id="${id}" name="${name}">${entries}</select></div>`;
  }
  var opener = null;
  var openerMarkup = "";
  function openerNow() {
    if (!opener || opener.isConnected) return opener;
    return $$("button", $("#appWindow")).find((el) => el.outerHTML === openerMarkup) || null;
  }
  function hideModal() {
    if ($("#modal").classList.contains("hidden")) return;
    $("#modal").classList.add("hidden");
    $("#appWindow").inert = false;
    $("#appWindow").removeAttribute("aria-hidden");
    const back = openerNow();
    opener = null;
    if (back && !back.closest("[inert]")) back.focus();
  }
  function showModal() {
    if ($("#modal").classList.contains("hidden")) {
      const active = document.activeElement;
      opener = active && active !== document.body && !active.closest("#modal") ? active : null;
      openerMarkup = opener ? opener.outerHTML : "";
    }
    $("#modal").classList.remove("hidden");
    $("#appWindow").inert = true;
    $("#appWindow").setAttribute("aria-hidden", "true");
    queueMicrotask(() => {
      if ($("#modal").classList.contains("hidden")) return;
      const start = $$("#modalBody input, #modalBody select, #modalBody textarea").find((el) => !el.disabled && !(el.type === "date" && el.value));
      (start || focusables()[0])?.focus();
    });
  }
  function focusables() {
    return $$('button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])', $("#modal")).filter((el) => !el.disabled && !el.closest(".hidden") && el.getClientRects().length > 0);
  }
  function keepTabInModal(event) {
    if (event.key !== "Tab" || $("#modal").classList.contains("hidden")) return;
    const all = focusables();
    if (!all.length) return;
    const at = all.indexOf(document.activeElement);
    if (event.shiftKey && at <= 0) {
      event.preventDefault();
      all[all.length - 1].focus();
    } else if (!event.shiftKey && (at === -1 || at === all.length - 1)) {
      event.preventDefault();
      all[0].focus();
    }
  }
  var EMPTY_NOTE = "এই ঘরটি পূরণ করুন";
  var NUMBER_NOTE = "সঠিক সংখ্যা লিখুন";
  function inputNote(input2) {
    if (input2.validity.badInput) return NUMBER_NOTE;
    if (input2.required && input2.value.trim() === "") return EMPTY_NOTE;
    return "";
  }
  function showInputNote(input2, note) {
    const box = input2.closest(".field") || input2.parentElement;
    let el = $(".field-error", box);
    if (!note) {
      input2.removeAttribute("aria-invalid");
      input2.removeAttribute("aria-describedby");
      if (el) el.remove();
      return;
    }
    if (!el) {
      el = document.createElement("div");
      el.className = "field-error";
      el.id = `${input2.id || `fld${++fieldSeq}`}Error`;
      input2.after(el);
    }
    el.textContent = note;
    input2.setAttribute("aria-invalid", "true");
    input2.setAttribute("aria-describedby", el.id);
  }
  function checkInputs(form) {
    let firstWrong = null;
    for (const input2 of $$("input", form)) {
      const note = inputNote(input2);
      showInputNote(input2, note);
      if (note && !firstWrong) firstWrong = input2;
    }
    if (firstWrong) firstWrong.focus();
    return !firstWrong;
  }
  function clearNoteOnInput(event) {
    const input2 = event.target;
    if (input2 instanceof HTMLInputElement && input2.getAttribute("aria-invalid") && !inputNote(input2)) {
      showInputNote(input2, "");
    }
  }
  function modal(title, body, onSubmit, saved, options = {}) {
    const seq3 = ++modalSeq;
    const form = $("#modalForm");
    const submit = $('button[type="submit"]', form);
    $("#modalTitle").textContent = title;
    submit.textContent = options.submitText || "সংরক্ষণ";
    $("#modalBody").innerHTML = `<div class="formgrid">${body}</div>`;
    labelCells($("#modalBody"));
    submit.disabled = Boolean(halted());
    $("#modalCancel").textContent = options.cancelText || "বাতিল";
    form.oninput = clearNoteOnInput;
    showModal();
    form.onsubmit = async (event) => {
      event.preventDefault();
      if (submit.disabled || !checkInputs(form)) return;
      if (options.choose) {
        options.choose(new FormData(form));
        return;
      }
      submit.disabled = true;
      const data = new FormData(form);
      if (options.ask && !options.ask(data)) {
        submit.disabled = Boolean(halted());
        return;
      }
      const ok = await commitAndShow(() => onSubmit(data), options.doneText || "তথ্য সংরক্ষণ হয়েছে", {
        commit: options.commit,
        // The page is drawn again before the dialog closes, so that the focus
        // goes back to the button as drawn anew.
        after: () => {
          (options.after || renderPage)();
          if (seq3 === modalSeq) {
            submit.disabled = false;
            hideModal();
          }
        }
      });
      if (!ok) {
        if (seq3 === modalSeq) submit.disabled = Boolean(halted());
        return;
      }
      if (saved) saved();
    };
  }
  async function commitAndShow(change, done, options = {}) {
    const { after = renderPage, failure = errText } = options;
    let merged;
    try {
      merged = await commit(change, options.commit);
    } catch (error) {
      toast(failure(error), true);
      return false;
    }
    after(merged);
    savedToast(done, merged && !(options.commit && options.commit.restore));
    return true;
  }
  function closeModalOnEscape(event) {
    if (event.key !== "Escape" || $("#modal").classList.contains("hidden")) return;
    event.preventDefault();
    hideModal();
  }
  function ledgerRecordForm(key, prefix, id, titles, defaults, fields, read2) {
    const stored = id === void 0 ? void 0 : recordWithId(key, id);
    const start = stored || defaults;
    modal(stored ? titles[1] : titles[0], fields(start), (data) => {
      const base = stored ? recordWithId(key, id) || stored : start;
      const next = { id: stored ? base.id : uid(prefix), ...base, ...read2(data) };
      if (stored) checkOpenDate(state(), base.date);
      checkOpenDate(state(), next.date);
      upsert(key, next);
    });
  }

  // client/src/pages/accounts.js
  var kindName = (kind) => (ACCOUNT_KINDS.find(([k]) => k === kind) || ["", ""])[1];
  function accountsCard() {
    const rows = state().accounts.filter(Boolean).map((a) => `<tr><td><b>${esc(a.name)}</b>${isArchived(a) ? ' <span class="tag warn">বাদ দেওয়া</span>' : ""}</td><td>${esc(kindName(a.kind))}</td><td>${money(a.opening)}</td><td>${esc(fmtDate(a.openingDate))}</td><td><button class="secondary" type="button" data-edit-account="${esc(a.id)}" aria-label="${esc(a.name)} সম্পাদনা">সম্পাদনা</button> ` + (a.id === CASH ? "" : isArchived(a) ? `<button class="secondary" type="button" data-restore-account="${esc(a.id)}">আবার চালু করুন</button>` : `<button class="danger" type="button" data-retire-account="${esc(a.id)}" aria-label="${esc(a.name)} বাদ দিন">বাদ দিন</button>`) + "</td></tr>").join("");
    return `<section class="card accounts-card" aria-labelledby="accountsHead"><h3 id="accountsHead">টাকার অ্যাকাউন্ট</h3><div class="tablewrap">${ledgerTable(["নাম", "ধরন", "প্রারম্ভিক ব্যালেন্স", "যে তারিখের", "অ্যাকশন"], rows)}</div><div class="actionrow"><button id="addAccount" class="primary" type="button">+ অ্যাকাউন্ট যোগ</button></div></section>`;
  }
  function bindAccountsCard(el) {
    $("#addAccount", el).onclick = () => accountForm();
    bindRowButtons(el, "edit-account", (id) => accountForm(id));
    bindRowButtons(el, "retire-account", (id) => {
      if (confirm(`${accountName(state(), id)} বাদ দেবেন? এর হিসাব থাকবে, শুধু নতুন লেনদেনে আর দেখাবে না।`)) {
        commitAndShow(() => retireAccount(state(), id, true), "অ্যাকাউন্ট বাদ দেওয়া হয়েছে");
      }
    });
    bindRowButtons(el, "restore-account", (id) => commitAndShow(() => retireAccount(state(), id, false), "অ্যাকাউন্ট আবার চালু হয়েছে"));
  }
  function accountForm(id) {
    const a = id && accountById(state(), id) || { name: "", kind: "wallet", opening: 0, openingDate: today() };
    modal(
      id ? "অ্যাকাউন্ট সম্পাদনা" : "নতুন অ্যাকাউন্ট",
      field("নাম", "name", a.name) + (id === CASH ? '<input type="hidden" name="kind" value="cash">' : selectField("ধরন", "kind", ACCOUNT_KINDS, a.kind)) + field("প্রারম্ভিক ব্যালেন্স", "opening", a.opening, "number") + `<div class="field"><label for="accountOpeningDate">প্রারম্ভিক ব্যালেন্সের তারিখ</label><input id="accountOpeningDate" name="openingDate" type="date" value="${esc(a.openingDate || "")}"></div>`,
      (data) => {
        saveAccount(state(), id, data);
      }
    );
  }
  var bookAccount = CASH;
  var bookDay = null;
  function openAccountBook(accountId) {
    if (accountId) bookAccount = accountId;
    if (!bookDay) bookDay = today();
    openPage("accountbook");
  }
  function movementRows(list) {
    return list.map((m) => `<div class="reportline"><span>${esc(m.text)}${m.trxId ? ` <span class="small mono">TrxID ${esc(m.trxId)}</span>` : ""}</span><b>${money(m.amount)}</b></div>`).join("") || '<div class="small">কিছু নেই</div>';
  }
  function renderAccountBook(el) {
    const day = bookDay || today();
    if (!accountById(state(), bookAccount)) bookAccount = CASH;
    setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button><button type="button" class="primary" data-act="transfer">স্থানান্তর</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("reports");
    $('#pageActions [data-act="transfer"]').onclick = () => transferForm();
    const archives = day <= closedThrough(state()) ? archivesFor("", day) : [];
    if (!archives) {
      el.innerHTML = ARCHIVE_WAIT;
      return;
    }
    const books2 = withArchives(state(), archives);
    const movements = moneyMovements(books2);
    const balances = state().accounts.filter(Boolean).map((a) => {
      const balance = accountBalance(books2, a, day, movements);
      return `<tr><td><button type="button" class="linkbtn" data-book-account="${esc(a.id)}">${esc(a.name)}</button>${isArchived(a) ? ' <span class="tag warn">বাদ দেওয়া</span>' : ""}</td><td>${esc(kindName(a.kind))}</td><td style="color:${figureColor(balance, "inherit")}">${money(balance)}</td></tr>`;
    }).join("");
    const f = accountDay(books2, bookAccount, day);
    const options = state().accounts.filter(Boolean).map((a) => `<option value="${esc(a.id)}"${a.id === bookAccount ? " selected" : ""}>${esc(a.name)}</option>`).join("");
    el.innerHTML = `<div class="card" style="margin-bottom:10px"><div class="grid g3"><div class="field"><label for="bookAccount">অ্যাকাউন্ট</label><select id="bookAccount">${options}</select></div><div class="field"><label for="bookDay">তারিখ</label><input id="bookDay" type="date" value="${esc(day)}"></div></div></div><div class="grid g3 account-book">` + reportCard("টাকা এসেছে", movementRows(f.ins) + reportLine("মোট এসেছে", money(f.totalIn), "var(--green)")) + reportCard("টাকা গেছে", movementRows(f.outs) + reportLine("মোট গেছে", money(f.totalOut), "var(--red)")) + reportCard(
      `${esc(accountName(state(), bookAccount))} — ${esc(fmtDate(day))}`,
      reportLine("প্রারম্ভিক ব্যালেন্স", money(f.opening)) + reportLine("মোট এসেছে", money(f.totalIn)) + reportLine("মোট গেছে", money(f.totalOut)) + reportLine("সমাপনী ব্যালেন্স", money(f.closing), figureColor(f.closing, "var(--green)"))
    ) + `</div><div class="card" style="margin-top:10px"><h3>দিনশেষে সব অ্যাকাউন্টের ব্যালেন্স</h3><div class="tablewrap">${ledgerTable(
      ["অ্যাকাউন্ট", "ধরন", "ব্যালেন্স"],
      balances
    )}</div></div>`;
    $("#bookAccount").onchange = (event) => {
      bookAccount = event.target.value;
      renderPage();
    };
    $("#bookDay").onchange = (event) => {
      bookDay = event.target.value || today();
      renderPage();
    };
    bindRowButtons(el, "book-account", (id) => {
      bookAccount = id;
      renderPage();
    });
  }
  function transferForm() {
    const list = choosable(state().accounts).map((a) => [a.id, a.name]);
    const to = (list.find(([id]) => id !== bookAccount) || [""])[0];
    modal(
      "অ্যাকাউন্টের মধ্যে স্থানান্তর",
      field("তারিখ", "date", bookDay || today(), "date") + selectField("যে অ্যাকাউন্ট থেকে", "from", list, bookAccount) + selectField("যে অ্যাকাউন্টে", "to", list, to) + field("পরিমাণ", "amount", 0, "number") + '<div class="field"><label for="transferFee">চার্জ (খরচ হিসেবে, ঐচ্ছিক)</label><input id="transferFee" name="fee" type="number" step="any" value="0"></div><div class="field full"><label for="transferNote">নোট</label><input id="transferNote" name="note" type="text"></div>',
      (data) => {
        recordTransfer(state(), data);
      }
    );
  }
  function accountsReportCard(bounds, books2 = state()) {
    const rows = periodByAccount(books2, bounds ? bounds.from : "", bounds ? bounds.to : "").filter((r) => r.in || r.out || !isArchived(accountById(state(), r.id)));
    return reportCard("অ্যাকাউন্ট অনুযায়ী টাকা", rows.map((r) => reportLine(
      esc(r.name),
      `<span style="color:var(--green)">+${money(r.in)}</span> / <span style="color:var(--red)">−${money(r.out)}</span>`
    )).join(""));
  }
  var accountbookPage = { id: "accountbook", bn: "অ্যাকাউন্টের হিসাব", en: "Account book", menu: () => "reports", render: renderAccountBook };

  // client/src/pages/activity.js
  var KIND_TEXT = {
    add: "যোগ",
    edit: "সম্পাদনা",
    delete: "মুছে ফেলা",
    return: "ফেরত",
    restore: "রিস্টোর",
    close: "বছর সমাপ্ত",
    reopen: "বছর আবার খোলা",
    import: "ইমপোর্ট",
    pin: "পিন বদল",
    settings: "সেটিংস"
  };
  var LIST_TEXT = {
    godowns: "শাখা/গুদাম",
    fabrics: "পণ্য",
    customers: "ক্রেতা",
    suppliers: "সাপ্লায়ার",
    purchases: "ক্রয়",
    sales: "বিক্রয়",
    payments: "লেনদেন",
    expenses: "খরচ",
    returns: "ফেরত",
    cashDays: "ক্যাশ গণনা",
    accounts: "অ্যাকাউন্ট",
    transfers: "স্থানান্তর",
    people: "লোকজন",
    settings: "সেটিংস"
  };
  var chosen = { by: "", kind: "" };
  var shown = (text2) => String(text2).replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]);
  function moment(entry) {
    const at = new Date(entry.at);
    const time = Number.isNaN(at.getTime()) ? "" : at.toLocaleTimeString("bn-BD", { hour: "2-digit", minute: "2-digit" });
    return `${fmtDate(entry.date)} ${time}`;
  }
  function value(v) {
    if (v === void 0 || v === null) return "—";
    return shown(typeof v === "object" ? JSON.stringify(v) : v);
  }
  function details(entry) {
    if (entry.kind === "delete" && entry.record) {
      return Object.entries(entry.record).filter(([k]) => k !== "id").map(([k, v]) => `<div><span class="muted">${esc(k)}:</span> ${esc(value(v))}</div>`).join("");
    }
    if (!entry.before && !entry.after) return "";
    const keys = /* @__PURE__ */ new Set([...Object.keys(entry.before || {}), ...Object.keys(entry.after || {})]);
    return Array.from(keys, (k) => `<div><span class="muted">${esc(k)}:</span> <del>${esc(value((entry.before || {})[k]))}</del> → <ins>${esc(value((entry.after || {})[k]))}</ins></div>`).join("");
  }
  function row(entry) {
    return `<tr><td>${esc(moment(entry))}</td><td>${esc(entry.byName)}</td><td><b>${esc(KIND_TEXT[entry.kind] || entry.kind)}</b>${entry.approvedBy ? ' <span class="muted">(মালিকের অনুমতিতে)</span>' : ""}</td><td>${esc(LIST_TEXT[entry.list] || "")}</td><td>${esc(shown(entry.label || ""))}</td><td class="activity-details">${details(entry)}</td></tr>`;
  }
  var entryText = (e) => [e.byName, KIND_TEXT[e.kind], LIST_TEXT[e.list], e.label, e.date, fmtDate(e.date)];
  function renderActivity(el) {
    setActions("");
    const all = (state().activity || []).filter((e) => e && typeof e === "object");
    const list = all.filter((e) => (!chosen.by || e.by === chosen.by) && (!chosen.kind || e.kind === chosen.kind));
    const persons = [["", "সবাই"], ...people(state()).map((p) => [p.id, p.name])];
    const kinds = [["", "সব ধরন"], ...Object.entries(KIND_TEXT)];
    const select = (id, label, options, current2) => `<div class="field"><label for="${id}">${label}</label><select id="${id}">` + options.map(([v, t]) => `<option value="${esc(v)}"${v === current2 ? " selected" : ""}>${esc(t)}</option>`).join("") + "</select></div>";
    drawList(el, "activity", {
      list,
      before: `<div class="activity-filters">${select("activityBy", "কে", persons, chosen.by)}${select("activityKind", "ধরন", kinds, chosen.kind)}</div>`,
      heads: ["সময়", "কে", "ধরন", "খাতা", "রেকর্ড", "আগে → পরে"],
      row,
      text: entryText,
      placeholder: "নাম, ধরন, রেকর্ড বা তারিখ"
    });
    $("#activityBy", el).onchange = (event) => {
      chosen.by = event.target.value;
      renderPage();
    };
    $("#activityKind", el).onchange = (event) => {
      chosen.kind = event.target.value;
      renderPage();
    };
  }
  var activityPage = { id: "activity", bn: "কার্যকলাপ", en: "Activity", menu: () => "settings", render: renderActivity };

  // client/src/model/opening-dues.js
  var OPENING_TEXT = "আগের জের";
  function ofParty(record, party) {
    const id = record.partyId;
    return id !== void 0 && id !== null && id !== "" ? id === party.id : record.party === party.name;
  }
  function openingDueLines(books2, type, party) {
    return (books2.openingDues || []).filter((r) => r && r.type === type && ofParty(r, party)).map((r) => ({ date: r.date || "", rank: -1, invoice: "", text: OPENING_TEXT, debit: num(r.amount), credit: 0 }));
  }
  function openingDuesAsSales(list) {
    return (list || []).filter((r) => r && r.type === "customer").map((r) => ({ customerId: r.partyId, customer: r.party, date: r.date, total: num(r.amount), paid: 0 }));
  }

  // client/src/model/ledger.js
  var LEDGERS = {
    customer: {
      list: "customers",
      trades: "sales",
      idKey: "customerId",
      nameKey: "customer",
      menu: "customers",
      who: "ক্রেতা",
      trade: "বিক্রয়",
      pay: "আদায়"
    },
    supplier: {
      list: "suppliers",
      trades: "purchases",
      idKey: "supplierId",
      nameKey: "supplier",
      menu: "suppliers",
      who: "সাপ্লায়ার",
      trade: "ক্রয়",
      pay: "পরিশোধ"
    }
  };
  function belongsTo(record, idKey, nameKey, party) {
    const id = record[idKey];
    return id !== void 0 && id !== null && id !== "" ? id === party.id : record[nameKey] === party.name;
  }
  var REFUND_TYPES = { customerRefund: "customer", supplierRefund: "supplier" };
  function refundType(p) {
    return REFUND_TYPES[p.type] || null;
  }
  function throughAccounts(records) {
    const note = accountsNote(state(), records);
    return note ? ` (${note})` : "";
  }
  function partyMovements(type, party, books2) {
    const kind = LEDGERS[type];
    const lines = [];
    const bills = /* @__PURE__ */ new Map();
    const mine = /* @__PURE__ */ new Set();
    const trades = books2[kind.trades] || [];
    for (let i = trades.length - 1; i >= 0; i--) {
      const t = trades[i];
      if (!t || !belongsTo(t, kind.idKey, kind.nameKey, party)) continue;
      mine.add(t.id);
      const key = t.invoiceId ? String(t.invoiceId) : null;
      let line = key ? bills.get(key) : void 0;
      if (!line) {
        line = { date: t.date || "", rank: 0, seq: lines.length, invoice: t.invoice, product: t.fabric, items: 0, debit: 0, credit: 0, records: [] };
        lines.push(line);
        if (key) bills.set(key, line);
      }
      line.items += 1;
      line.records.push(t);
      line.debit += num(t.total);
      line.credit += num(t.paid);
    }
    for (const line of lines) {
      line.text = line.items > 1 ? `${kind.trade}: ${numText(line.items)}টি পণ্য` : `${kind.trade}: ${line.product ?? ""}`;
      line.text += throughAccounts(line.records);
      delete line.records;
    }
    const returns = books2.returns || [];
    for (let i = returns.length - 1; i >= 0; i--) {
      const r = returns[i];
      const closedMine = r && r.closedSource && r.type === (type === "customer" ? "sale" : "purchase") && belongsTo(r.closedSource, kind.idKey, kind.nameKey, party);
      if (!r || !(mine.has(returnSourceId(r)) || closedMine)) continue;
      const reason = r.reason ? ` (${r.reason})` : "";
      lines.push({
        date: r.date || "",
        rank: 1,
        seq: lines.length,
        invoice: r.invoice,
        text: `${r.kind === "cancel" ? "বাতিল" : "ফেরত"}: ${r.fabric ?? ""}${reason}`,
        debit: 0,
        credit: num(r.amount)
      });
    }
    const payments = books2.payments || [];
    for (let i = payments.length - 1; i >= 0; i--) {
      const p = payments[i];
      if (!p || !belongsTo(p, "partyId", "party", party)) continue;
      const refund = refundType(p);
      if (refund === type) {
        lines.push({
          date: p.date || "",
          rank: 2,
          seq: lines.length,
          invoice: p.invoice || "",
          text: (type === "customer" ? "ফেরতের টাকা প্রদান" : "ফেরতের টাকা গ্রহণ") + throughAccounts([p]),
          debit: num(p.amount),
          credit: 0
        });
      } else if (!refund && p.type === type && chequeOf(p)) {
        for (const line of chequeLedgerLines(p, kind.pay)) lines.push({ ...line, rank: 2, seq: lines.length, invoice: p.invoice || "" });
      } else if (!refund && p.type === type) {
        lines.push({
          date: p.date || "",
          rank: 2,
          seq: lines.length,
          invoice: "",
          text: (p.note ? `${kind.pay}: ${p.note}` : kind.pay) + throughAccounts([p]),
          debit: 0,
          credit: num(p.amount)
        });
      }
    }
    for (const line of openingDueLines(books2, type, party)) lines.push({ ...line, seq: lines.length });
    lines.sort((a, b) => a.date < b.date ? -1 : a.date > b.date ? 1 : a.rank - b.rank || a.seq - b.seq);
    return lines;
  }
  function partyLedger(type, party, from, to, books2 = state()) {
    const movements = partyMovements(type, party, books2);
    const adjustment = num(party.due) - movements.reduce((t, m) => t + m.debit - m.credit, 0);
    let opening = adjustment;
    const lines = [];
    for (const m of movements) {
      if (from && m.date < from) opening += m.debit - m.credit;
      else if (!to || m.date <= to) lines.push(m);
    }
    let balance = opening;
    for (const line of lines) {
      balance += line.debit - line.credit;
      line.balance = balance;
    }
    return { opening, lines, closing: balance, adjustment };
  }
  function dueSinceMap() {
    const owing = state().customers.filter((c) => c && num(c.due) > 0);
    const salesOf = new Map(owing.map((c) => [c, []]));
    const byId = /* @__PURE__ */ new Map();
    const byName = /* @__PURE__ */ new Map();
    for (const c of owing) {
      if (!byId.has(c.id)) byId.set(c.id, c);
      if (!byName.has(c.name)) byName.set(c.name, c);
    }
    const add = (s) => {
      const c = s.customerId !== void 0 && s.customerId !== null && s.customerId !== "" ? byId.get(s.customerId) : byName.get(s.customer);
      if (c) salesOf.get(c).push(s);
    };
    for (const s of state().sales) if (s) add(s);
    for (const s of openingDuesAsSales(state().openingDues)) add(s);
    for (const r of carriedRests(state())) if (r) add({ customerId: r.customerId, customer: r.customer, date: r.date, total: r.rest, paid: 0 });
    const result = /* @__PURE__ */ new Map();
    for (const c of owing) {
      const sales = salesOf.get(c).sort((a, b) => (a.date || "") < (b.date || "") ? 1 : (a.date || "") > (b.date || "") ? -1 : 0);
      let left = num(c.due);
      let day;
      for (const s of sales) {
        left -= Math.max(0, num(s.total) - num(s.paid));
        if (left < 5e-3) {
          day = s.date || "";
          break;
        }
      }
      if (day === void 0) day = [sales.length ? sales[sales.length - 1].date : "", c.lastBuy].filter(Boolean).sort()[0] || "";
      result.set(c.id, day);
    }
    return result;
  }
  function reminderText(customer, since) {
    const shop = state().settings;
    return `প্রিয় ${customer.name}, ${shop.businessName}-এ আপনার বাকি ${money(customer.due)}` + (since ? ` (${fmtDate(since)} থেকে)` : "") + `। অনুগ্রহ করে শীঘ্রই পরিশোধ করুন। ধন্যবাদ, ${shop.businessName}${shop.phone ? ` ${shop.phone}` : ""}`;
  }

  // client/src/model/cash.js
  function cashDayRecord(day) {
    return state().cashDays.find((d) => d && d.date === day);
  }
  function cashFigures(day, opening, books2 = state()) {
    const on = (r) => r && r.date === day;
    const inDrawer = (r) => on(r) && accountOf(r) === CASH;
    const payments = books2.payments.filter(inDrawer);
    const refunds = payments.filter((p) => refundType(p));
    const plain = payments.filter((p) => !refundType(p));
    const cashIn = [
      ["বিক্রয়ে নগদ", sum(books2.sales.filter(on), (s) => tradeShare(s, CASH))],
      ["বাকি আদায়", sum(plain.filter((p) => p.type === "customer"), (p) => p.amount)]
    ];
    const supplierRefunds = sum(refunds.filter((p) => refundType(p) === "supplier"), (p) => p.amount);
    if (supplierRefunds) cashIn.push(["সাপ্লায়ারের ফেরত টাকা", supplierRefunds]);
    const transfers = (books2.transfers || []).filter(on);
    const fromAccounts = sum(transfers.filter((t) => t.to === CASH), (t) => t.amount);
    if (fromAccounts) cashIn.push(["অন্য অ্যাকাউন্ট থেকে", fromAccounts]);
    const cashOut = [
      ["ক্রয়ে পরিশোধ", sum(books2.purchases.filter(on), (p) => tradeShare(p, CASH))],
      ["সাপ্লায়ারকে পরিশোধ", sum(plain.filter((p) => p.type === "supplier"), (p) => p.amount)],
      ["খরচ", sum(books2.expenses.filter(inDrawer), (e) => e.amount)],
      ["ফেরত প্রদান", sum(refunds.filter((p) => refundType(p) === "customer"), (p) => p.amount)]
    ];
    const toAccounts = sum(transfers.filter((t) => t.from === CASH), (t) => t.amount);
    if (toAccounts) cashOut.push(["অন্য অ্যাকাউন্টে জমা", toAccounts]);
    const kept = books2.cashDays.find((d) => d && d.date === day);
    let source;
    if (opening !== void 0) source = "entered";
    else if (kept) {
      opening = num(kept.opening);
      source = "kept";
    } else {
      const closed = carriedCount(books2);
      const before = books2.cashDays.filter((d) => d && d.date < day && d.counted !== void 0).concat(closed && closed.date < day ? [closed] : []).sort((a, b) => a.date < b.date ? 1 : a.date > b.date ? -1 : 0)[0];
      opening = before ? num(before.counted) : 0;
      source = before ? before.date : "";
    }
    const totalIn = cashIn.reduce((t, [, v]) => t + v, 0);
    const totalOut = cashOut.reduce((t, [, v]) => t + v, 0);
    const expected = opening + totalIn - totalOut;
    const counted = kept ? num(kept.counted) : void 0;
    return {
      opening,
      source,
      cashIn,
      cashOut,
      totalIn,
      totalOut,
      expected,
      counted,
      difference: counted === void 0 ? void 0 : counted - expected
    };
  }

  // client/src/pages/cashbook.js
  var cashbookDay = null;
  function openCashbook() {
    if (!cashbookDay) cashbookDay = today();
    openPage("cashbook");
  }
  function renderCashbook(el) {
    const day = cashbookDay || today();
    setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button><button type="button" class="primary" data-act="count">ক্যাশ গণনা লিখুন</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("reports");
    $('#pageActions [data-act="count"]').onclick = () => cashCountForm(day);
    const archives = day <= closedThrough(state()) ? archivesFor("", day) : [];
    if (!archives) {
      el.innerHTML = ARCHIVE_WAIT;
      return;
    }
    const f = cashFigures(day, void 0, withArchives(state(), archives));
    const openingNote = f.source === "kept" ? "এই দিনের গণনায় লেখা" : f.source ? `${fmtDate(f.source)} তারিখের গণনা করা ক্যাশ` : "আগের কোনো গণনা নেই";
    const diffColor = f.difference === void 0 ? "" : figureColor(f.difference, "var(--green)");
    const kept = state().cashDays.slice(0, 30).map((d) => `<tr><td>${esc(fmtDate(d.date))}</td><td>${money(d.opening)}</td><td>${money(d.expected)}</td><td>${money(d.counted)}</td><td>${money(d.difference)}</td></tr>`).join("");
    el.innerHTML = `<div class="card" style="margin-bottom:10px"><div class="grid g3"><div class="field"><label for="cashDay">তারিখ</label><input id="cashDay" type="date" value="${esc(day)}"></div></div></div><div class="grid g3">` + reportCard("নগদ আয়", f.cashIn.map(([t, v]) => reportLine(t, money(v))).join("") + reportLine("মোট আয়", money(f.totalIn), figureColor(f.totalIn, "var(--green)"))) + reportCard("নগদ ব্যয়", f.cashOut.map(([t, v]) => reportLine(t, money(v))).join("") + reportLine("মোট ব্যয়", money(f.totalOut), "var(--red)")) + reportCard(
      "দিনের ক্যাশ",
      reportLine(`প্রারম্ভিক ক্যাশ <span class="small">(${esc(openingNote)})</span>`, money(f.opening)) + reportLine("মোট আয়", money(f.totalIn)) + reportLine("মোট ব্যয়", money(f.totalOut)) + reportLine("প্রত্যাশিত সমাপনী ক্যাশ", money(f.expected)) + reportLine("গণনাকৃত ক্যাশ", f.counted === void 0 ? "গণনা হয়নি" : money(f.counted)) + reportLine("পার্থক্য", f.difference === void 0 ? "—" : money(f.difference), diffColor)
    ) + `</div><div class="card" style="margin-top:10px"><h3>গণনা করা দিন</h3><div class="tablewrap">${ledgerTable(
      ["তারিখ", "প্রারম্ভিক", "প্রত্যাশিত", "গণনাকৃত", "পার্থক্য"],
      kept
    )}</div></div>`;
    $("#cashDay").onchange = (event) => {
      cashbookDay = event.target.value || today();
      renderPage();
    };
  }
  function cashCountForm(day) {
    const f = cashFigures(day);
    const kept = cashDayRecord(day);
    modal(
      `ক্যাশ গণনা — ${fmtDate(day)}`,
      field("প্রারম্ভিক ক্যাশ", "opening", f.opening, "number") + field("গণনাকৃত ক্যাশ", "counted", kept ? kept.counted : "", "number"),
      (data) => {
        checkOpenDate(state(), day);
        const opening = num(data.get("opening"));
        const counted = num(data.get("counted"));
        const now = cashFigures(day, opening);
        const stored = cashDayRecord(day);
        const record = {
          id: stored ? stored.id : uid("CD"),
          date: day,
          opening,
          counted,
          expected: now.expected,
          difference: counted - now.expected
        };
        if (stored) state().cashDays[state().cashDays.indexOf(stored)] = record;
        else {
          const at = state().cashDays.findIndex((d) => d && d.date < day);
          state().cashDays.splice(at < 0 ? state().cashDays.length : at, 0, record);
        }
      }
    );
  }
  var cashbookPage = { id: "cashbook", bn: "ক্যাশ বই", en: "Cash book", menu: () => "reports", render: renderCashbook };

  // client/src/pages/cheques.js
  var HEADS = ["চেকের তারিখ", "ধরন", "পার্টি", "চেক নম্বর", "ব্যাংক", "অ্যাকাউন্ট", "পরিমাণ", "অবস্থা", "অ্যাকশন"];
  function kindTag(c) {
    return c.received ? '<span class="tag ok">প্রাপ্ত</span>' : '<span class="tag warn">প্রদত্ত</span>';
  }
  function statusText(c, day) {
    const { cheque } = c;
    if (cheque.status === "cleared") return `ক্লিয়ার হয়েছে ${esc(fmtDate(cheque.clearedOn || c.record.date))}`;
    if (cheque.status === "bounced") return `<span class="tag bad">চেক ফেরত</span> ${esc(fmtDate(cheque.bouncedOn))}`;
    return cheque.date < day ? '<span class="tag bad">তারিখ পেরিয়েছে</span>' : "অপেক্ষমাণ";
  }
  function buttons(c) {
    const id = esc(c.record.id);
    const what = esc(`${chequeName(c.cheque)}`);
    const clear = c.cheque.status === "pending" ? `<button class="secondary" type="button" data-clear-cheque="${id}" aria-label="${what} ক্লিয়ার হয়েছে">ক্লিয়ার হয়েছে</button> ` : "";
    const bounce = c.cheque.status === "bounced" ? "" : `<button class="danger" type="button" data-bounce-cheque="${id}" aria-label="${what} চেক ফেরত">চেক ফেরত</button>`;
    return clear + bounce;
  }
  function row2(c, day) {
    const { record, cheque } = c;
    return `<tr class="cheque-row" data-cheque="${esc(record.id)}"><td>${esc(fmtDate(cheque.date))}</td><td>${kindTag(c)}</td><td><b>${esc(record.party)}</b></td><td class="mono">${esc(cheque.number)}</td><td>${esc(cheque.bank)}</td><td>${esc(accountName(state(), record.accountId))}</td><td>${money(record.amount)}</td><td>${statusText(c, day)}</td><td>${buttons(c)}</td></tr>`;
  }
  function section(id, heading, list, day, empty) {
    const body = list.length ? `<div class="tablewrap">${ledgerTable(HEADS, list.map((c) => row2(c, day)).join(""))}</div>` : `<div class="small">${empty}</div>`;
    return `<section class="card cheque-section" aria-labelledby="${id}"><h3 id="${id}">${heading}</h3>${body}</section>`;
  }
  function renderCheques(el) {
    const day = today();
    setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("reports");
    const { soon, later, done } = chequeList(state(), day);
    const pending = soon.concat(later);
    const total = (received) => money(sum(pending.filter((c) => c.received === received), (c) => c.record.amount));
    el.innerHTML = '<div class="grid g3 cheque-stats">' + stat("অপেক্ষমাণ প্রাপ্ত চেক", total(true), "ক্লিয়ার হলে বাকি থেকে কমবে", "var(--green)") + stat("অপেক্ষমাণ প্রদত্ত চেক", total(false), "ক্লিয়ার হলে ব্যাংক থেকে যাবে", "var(--gold)") + stat("এই সপ্তাহের চেক", money(sum(soon, (c) => c.record.amount)), "আজ থেকে ৭ দিনের মধ্যে বা পেরিয়ে যাওয়া", "var(--red)") + "</div>" + section("chequesSoon", "এই সপ্তাহে জমা/পরিশোধের চেক", soon, day, "এই সপ্তাহে কোনো চেক নেই") + section("chequesLater", "পরের অপেক্ষমাণ চেক", later, day, "আর কোনো অপেক্ষমাণ চেক নেই") + section("chequesDone", "ক্লিয়ার ও ফেরত চেক", done, day, "এখনো কোনো চেক ক্লিয়ার বা ফেরত হয়নি");
    bindRowButtons(el, "clear-cheque", (id) => chequeStep(id, "clear"));
    bindRowButtons(el, "bounce-cheque", (id) => chequeStep(id, "bounce"));
  }
  var STEPS = {
    clear: {
      title: "চেক ক্লিয়ার হয়েছে?",
      submit: "ক্লিয়ার হয়েছে",
      done: "চেক ক্লিয়ার হয়েছে",
      label: "ক্লিয়ারের তারিখ",
      note: (c) => `${c.received ? "বাকি থেকে কমবে এবং ব্যাংকে জমা হবে" : "সাপ্লায়ারের পাওনা কমবে এবং ব্যাংক থেকে যাবে"}।`,
      act: clearCheque
    },
    bounce: {
      title: "চেক ফেরত এসেছে?",
      submit: "চেক ফেরত",
      done: "চেক ফেরত লেখা হয়েছে",
      label: "ফেরতের তারিখ",
      note: (c) => c.cheque.status === "cleared" ? `টাকা আবার বাকিতে যোগ হবে${c.received ? " এবং ব্যাংক থেকে বাদ যাবে" : " এবং ব্যাংকে ফিরবে"}।` : "চেকটি এখনো গণ্য হয়নি: বাকি যেমন আছে তেমন থাকবে, খতিয়ানে ফেরতের লাইন থাকবে।",
      act: bounceCheque
    }
  };
  function chequeStep(id, step) {
    const record = state().payments.find((p) => p && p.id === id);
    if (!record) return;
    const c = { record, cheque: record.cheque, received: record.type === "customer" };
    const s = STEPS[step];
    modal(
      s.title,
      `<div class="notice full">${esc(chequeName(c.cheque))} • ${esc(record.party)} • ${money(record.amount)}<br>${s.note(c)}</div>` + field(s.label, "day", today(), "date"),
      (data) => {
        s.act(state(), id, data.get("day"));
      },
      void 0,
      { submitText: s.submit, doneText: s.done }
    );
  }
  function openCheques() {
    openPage("cheques");
  }
  var chequesPage = { id: "cheques", bn: "চেক", en: "Cheques", menu: () => "reports", render: renderCheques };

  // client/src/model/products.js
  function isLowStock(product) {
    return isLow(product, state().settings);
  }
  function chosenRecord(key, value2, text2) {
    const list = (state()[key] || []).filter(Boolean);
    return list.find((r) => r.id === value2) || list.find((r) => text2(r) === value2);
  }
  function productOptions() {
    return choosable(state().fabrics).map((f) => [choiceValue(f, productChoice(f)), productChoice(f)]);
  }
  function productByChoice(value2) {
    return chosenRecord("fabrics", value2, productChoice);
  }

  // client/src/model/costs.js
  function keepOpeningRate(product) {
    if (product.openingRate !== void 0) return;
    if (state().purchases.some((p) => p && (p.fabricId ? p.fabricId === product.id : p.fabric === productLabel(product)))) return;
    product.openingRate = num(product.buyRate);
  }
  function runSteps(steps) {
    for (; ; ) {
      const step = steps.next();
      if (step.done) return step.value;
    }
  }
  var COST_STEP = 5e3;
  function productEvents(books2 = state()) {
    return runSteps(productEventSteps(books2));
  }
  function* productEventSteps(books2) {
    const ids = new Set(state().fabrics.map((f) => f && f.id));
    const byLabel = /* @__PURE__ */ new Map();
    for (const f of state().fabrics) if (f && !byLabel.has(productLabel(f))) byLabel.set(productLabel(f), f.id);
    const keyOf2 = (r) => r.fabricId && ids.has(r.fabricId) ? r.fabricId : r.fabricId || byLabel.get(r.fabric) || `label:${r.fabric}`;
    const groups = /* @__PURE__ */ new Map();
    const add = (key, event) => {
      let list = groups.get(key);
      if (!list) groups.set(key, list = []);
      event.seq = list.length;
      list.push(event);
    };
    const sources = /* @__PURE__ */ new Map();
    for (let i = books2.purchases.length - 1; i >= 0; i--) {
      const p = books2.purchases[i];
      if (!p) continue;
      const key = keyOf2(p);
      sources.set(p.id, { kind: "purchase", key, record: p });
      add(key, { date: p.date || "", rank: 0, kind: "purchase", record: p, units: num(p.yards) });
      if (i % COST_STEP === 0) yield;
    }
    for (let i = books2.sales.length - 1; i >= 0; i--) {
      const s = books2.sales[i];
      if (!s) continue;
      const key = keyOf2(s);
      sources.set(s.id, { kind: "sale", key, record: s });
      add(key, { date: s.date || "", rank: 2, kind: "sale", record: s, units: num(s.yards) });
      if (i % COST_STEP === 0) yield;
    }
    for (const event of stockEvents(books2)) add(keyOf2(event.line), event);
    const returns = books2.returns || [];
    for (let i = returns.length - 1; i >= 0; i--) {
      const r = returns[i];
      const source = r && (sources.get(returnSourceId(r)) || closedSourceOf(r, keyOf2));
      if (!source) continue;
      add(source.key, {
        date: r.date || "",
        rank: source.kind === "sale" ? 3 : 1,
        kind: `${source.kind}Return`,
        record: r,
        source: source.record,
        units: num(r.yards)
      });
    }
    let sorted = 0;
    for (const list of groups.values()) {
      list.sort((a, b) => a.date < b.date ? -1 : a.date > b.date ? 1 : a.rank - b.rank || a.seq - b.seq);
      orderDaysByMoment(list);
      sorted += list.length;
      if (sorted >= COST_STEP) {
        sorted = 0;
        yield;
      }
    }
    return groups;
  }
  function stockEvents(books2) {
    const events = [];
    const moves = books2.stockMoves || [];
    for (let i = moves.length - 1; i >= 0; i--) {
      const m = moves[i];
      for (const line of m && Array.isArray(m.lines) ? m.lines : []) {
        if (!line || !(num(line.yards) > 0)) continue;
        const base = { date: m.date || "", rank: 4, record: m, units: num(line.yards), cost: line.cost };
        events.push({ ...base, kind: "moveOut", line });
        events.push({ ...base, kind: "moveIn", line: { fabricId: line.toFabricId } });
      }
    }
    const counts2 = books2.stockCounts || [];
    for (let i = counts2.length - 1; i >= 0; i--) {
      const c = counts2[i];
      for (const line of c && Array.isArray(c.lines) ? c.lines : []) {
        if (line && num(line.diff) !== 0) events.push({ date: c.date || "", rank: 4, kind: "adjust", record: c, line, units: num(line.diff) });
      }
    }
    return events;
  }
  function closedSourceOf(r, keyOf2) {
    const record = r.closedSource;
    if (!record || typeof record !== "object") return void 0;
    return { kind: r.type === "purchase" ? "purchase" : "sale", key: keyOf2(record), record };
  }
  var ID_MOMENT = /^[A-Za-z]+-([0-9a-z]{6,9})-[0-9a-z]{1,5}$/;
  var FIRST_MOMENT = Date.UTC(2e3, 0, 1);
  var LAST_MOMENT = Date.UTC(2200, 0, 1);
  function idMoment(id) {
    const m = typeof id === "string" ? ID_MOMENT.exec(id) : null;
    if (!m) return void 0;
    const moment2 = parseInt(m[1], 36);
    return moment2 >= FIRST_MOMENT && moment2 < LAST_MOMENT ? moment2 : void 0;
  }
  function orderDaysByMoment(list) {
    for (let start = 0, end; start < list.length; start = end) {
      for (end = start + 1; end < list.length && list[end].date === list[start].date; ) end++;
      if (end - start < 2) continue;
      const places = [];
      const timed = [];
      for (let i = start; i < end; i++) {
        const moment2 = idMoment(list[i].record.id);
        if (moment2 === void 0) continue;
        places.push(i);
        timed.push({ moment: moment2, event: list[i] });
      }
      if (timed.length < 2) continue;
      timed.sort((a, b) => a.moment - b.moment);
      places.forEach((at, k) => {
        list[at] = timed[k].event;
      });
    }
  }
  function replayStart(product, events, carried) {
    if (carried) return { units: num(carried.units), value: num(carried.value), average: num(carried.average) };
    let held = num(product && product.yards);
    for (const e of events) {
      if (e.kind === "purchase" || e.kind === "saleReturn" || e.kind === "moveIn" || e.kind === "adjust") held -= e.units;
      else held += e.units;
    }
    let openingRate;
    if (product && typeof product.openingRate === "number") openingRate = product.openingRate;
    else {
      const first = events.find((e) => e.kind === "purchase");
      openingRate = first ? num(first.record.rate) : num(product && product.buyRate);
    }
    const units = Math.max(0, held);
    return { units, value: units * openingRate, average: openingRate };
  }
  function replayCosts(product, events, upto, carried) {
    let { units, value: value2, average } = replayStart(product, events, carried);
    const soldCost = /* @__PURE__ */ new Map();
    const returnCost = /* @__PURE__ */ new Map();
    for (const e of events) {
      if (upto !== void 0 && e.date > upto) break;
      if (e.kind === "purchase") {
        const rate = num(e.record.rate);
        if (units <= 0) {
          units = e.units;
          value2 = e.units * rate;
        } else {
          units += e.units;
          value2 += e.units * rate;
        }
        average = units > 0 ? value2 / units : rate;
      } else if (e.kind === "sale") {
        const stored = e.record.cost;
        const cost = typeof stored === "number" && Number.isFinite(stored) ? stored : e.units * average;
        soldCost.set(e.record, cost);
        units -= e.units;
        value2 = units > 0 ? value2 - e.units * average : 0;
      } else if (e.kind === "saleReturn") {
        const soldUnits = num(e.source.yards);
        const closedCost = e.source === e.record.closedSource && typeof e.source.cost === "number" ? e.source.cost : void 0;
        const unitCost = soldUnits ? (soldCost.has(e.source) ? soldCost.get(e.source) : closedCost ?? soldUnits * average) / soldUnits : average;
        returnCost.set(e.record, e.units * unitCost);
        units += e.units;
        value2 += e.units * unitCost;
        average = units > 0 ? value2 / units : average;
      } else if (e.kind === "moveIn") {
        const cost = typeof e.cost === "number" && Number.isFinite(e.cost) ? e.cost : e.units * average;
        if (units <= 0) {
          units = e.units;
          value2 = cost;
        } else {
          units += e.units;
          value2 += cost;
        }
        average = units > 0 ? value2 / units : average;
      } else if (e.kind === "adjust" && e.units > 0) {
        value2 = units > 0 ? value2 + e.units * average : (units + e.units) * average;
        units += e.units;
      } else if (e.kind === "adjust") {
        units += e.units;
        value2 = units > 0 ? value2 + e.units * average : 0;
      } else {
        units -= e.units;
        value2 = units > 0 ? value2 - e.units * average : 0;
      }
    }
    return { average, soldCost, returnCost, units, value: value2 };
  }
  function saleCost(product, units, day) {
    const label = productLabel(product);
    const mine = (r) => r && (r.fabricId ? r.fabricId === product.id : r.fabric === label);
    const books2 = {
      purchases: state().purchases.filter(mine),
      sales: state().sales.filter(mine),
      returns: state().returns || [],
      stockMoves: state().stockMoves || [],
      stockCounts: state().stockCounts || []
    };
    const events = productEvents(books2).get(product.id) || [];
    return units * replayCosts(product, events, day, carriedCosts(state()).get(product.id)).average;
  }
  var costCache = null;
  function costBookKey() {
    return [
      state().sales.length,
      state().purchases.length,
      (state().returns || []).length,
      state().fabrics.length,
      (state().stockMoves || []).length,
      (state().stockCounts || []).length,
      (state().closedYears || []).length,
      sum(state().fabrics, (f) => f && num(f.yards) + num(f.buyRate) * 7 + num(f.openingRate) * 13)
    ].join("|");
  }
  function costBookFresh() {
    return Boolean(costCache && costCache.state === state() && costCache.key === costBookKey());
  }
  function costBook() {
    return costBookFresh() ? costCache : runSteps(costBookSteps());
  }
  function* costBookSteps() {
    const doc = state();
    const key = costBookKey();
    const products = new Map(doc.fabrics.map((f) => [f && f.id, f]));
    const carried = carriedCosts(doc);
    const saleCostMap = /* @__PURE__ */ new Map();
    const returnCostMap = /* @__PURE__ */ new Map();
    let replayed = 0;
    for (const [id, events] of yield* productEventSteps(doc)) {
      const { soldCost: sc, returnCost: rc } = replayCosts(products.get(id), events, void 0, carried.get(id));
      for (const [k, v] of sc) saleCostMap.set(k, v);
      for (const [k, v] of rc) returnCostMap.set(k, v);
      replayed += events.length;
      if (replayed >= COST_STEP) {
        replayed = 0;
        yield;
      }
    }
    costCache = { state: doc, key, sale: saleCostMap, saleReturn: returnCostMap };
    return costCache;
  }
  async function costBookSoon() {
    while (!costBookFresh()) {
      const steps = costBookSteps();
      const doc = state();
      while (state() === doc && !steps.next().done) await nextTask();
    }
  }
  async function costStatesAt(days) {
    const doc = state();
    const key = costBookKey();
    const steps = productEventSteps(doc);
    let step = steps.next();
    while (!step.done) {
      await nextTask();
      step = steps.next();
    }
    const products = new Map(doc.fabrics.map((f) => [f && f.id, f]));
    const carried = carriedCosts(doc);
    const states = days.map(() => /* @__PURE__ */ new Map());
    const book = costBookFresh() ? null : { state: doc, key, sale: /* @__PURE__ */ new Map(), saleReturn: /* @__PURE__ */ new Map() };
    let replayed = 0;
    for (const [id, events] of step.value) {
      const product = products.get(id);
      days.forEach((day, i) => {
        const { units, value: value2, average } = replayCosts(product, events, day, carried.get(id));
        states[i].set(id, { units, value: value2, average });
      });
      if (book) {
        const { soldCost, returnCost } = replayCosts(product, events, void 0, carried.get(id));
        for (const [k, v] of soldCost) book.sale.set(k, v);
        for (const [k, v] of returnCost) book.saleReturn.set(k, v);
      }
      replayed += events.length * (days.length + 1);
      if (replayed >= COST_STEP) {
        replayed = 0;
        await nextTask();
      }
    }
    if (book && state() === doc) costCache = book;
    return states;
  }
  function salesLookup(books2) {
    const byId = /* @__PURE__ */ new Map();
    for (const s of state().sales) if (s) byId.set(s.id, s);
    if (books2 !== state()) {
      for (const s of books2.sales) if (s && !byId.has(s.id)) byId.set(s.id, s);
    }
    return byId;
  }
  function profitFigures(books2, salesById = salesLookup(books2)) {
    const costs = costBook();
    const saleReturns = (books2.returns || []).filter((r) => r && (salesById.has(returnSourceId(r)) || r.type === "sale" && r.closedSource));
    const sales = sum(books2.sales, (s) => s.total);
    const returned = sum(saleReturns, (r) => r.amount);
    const cost = sum(books2.sales, (s) => costs.sale.get(s) ?? s.cost) - sum(saleReturns, (r) => costs.saleReturn.get(r) ?? r.cost);
    const adjustments = stockAdjustments(books2);
    const closed = books2 === state() ? carriedTotals(books2) : null;
    const all = closed ? {
      sales: sales + closed.sales,
      returned: returned + closed.returned,
      cost: cost + closed.cost,
      expenses: sum(books2.expenses, (e) => e.amount) + closed.expenses,
      adjustments: adjustments + closed.adjustments
    } : { sales, returned, cost, expenses: sum(books2.expenses, (e) => e.amount), adjustments };
    const gross = all.sales - all.returned - all.cost;
    return { ...all, gross, net: gross - all.expenses + all.adjustments, saleReturns };
  }
  function stockAdjustments(books2) {
    let total = 0;
    for (const c of books2.stockCounts || []) for (const line of c && Array.isArray(c.lines) ? c.lines : []) total += num(line && line.value);
    return total;
  }
  function profitBy(books2, keyOf2, returnKeyOf, { closedRows = [], sales = salesLookup(books2) } = {}) {
    const costs = costBook();
    const rows = /* @__PURE__ */ new Map();
    const row4 = (key) => {
      let r = rows.get(key);
      if (!r) rows.set(key, r = { key, sales: 0, returned: 0, cost: 0 });
      return r;
    };
    for (const s of books2.sales) {
      if (!s) continue;
      const r = row4(keyOf2(s));
      r.sales += num(s.total);
      r.cost += num(costs.sale.get(s) ?? s.cost);
    }
    for (const ret of books2.returns || []) {
      const sale = ret && (sales.get(returnSourceId(ret)) || (ret.type === "sale" ? ret.closedSource : void 0));
      if (!sale) continue;
      const r = row4(returnKeyOf ? returnKeyOf(ret) : keyOf2(sale));
      r.returned += num(ret.amount);
      r.cost -= num(costs.saleReturn.get(ret) ?? ret.cost);
    }
    for (const c of closedRows) {
      const r = row4(keyOf2(c));
      r.sales += num(c.sales);
      r.returned += num(c.returned);
      r.cost += num(c.cost);
    }
    for (const r of rows.values()) r.profit = r.sales - r.returned - r.cost;
    return Array.from(rows.values());
  }

  // client/src/model/removal.js
  function recordName(key, record) {
    const name = key === "fabrics" ? productLabel(record) : key === "expenses" ? record.title : record.name;
    return name === void 0 || name === null || name === "" ? "এই তথ্য" : String(name);
  }
  function productRecordCount(product, books2 = state()) {
    const label = productLabel(product);
    const mine = (r) => r && (r.fabricId ? r.fabricId === product.id : r.fabric === label);
    let count = 0;
    for (const key of ["sales", "purchases", "returns"]) for (const r of books2[key] || []) if (mine(r)) count += 1;
    return count;
  }
  function deleteRefusal(key, record, books2 = state()) {
    const reasons = [];
    if (key === "customers" || key === "suppliers") {
      if (toPaisa(record.due) !== 0) reasons.push(`বাকি ${money(record.due)}`);
    } else if (key === "fabrics") {
      if (num(record.yards) !== 0 || num(record.rolls) !== 0) reasons.push(`স্টকে ${yard(record.yards)}, ${roll(record.rolls)}`);
      const count = productRecordCount(record, books2);
      if (count) reasons.push(`${numText(count)}টি ক্রয়/বিক্রয়/ফেরতের হিসাবে আছে`);
    } else if (key === "godowns") {
      const held = books2.fabrics.filter((f) => f && f.godown === record.name).length;
      if (held) reasons.push(`এতে ${numText(held)}টি পণ্য আছে`);
    }
    if (!reasons.length) return null;
    return `${recordName(key, record)} — মুছে ফেলা যাবে না: ${reasons.join("; ")}।`;
  }

  // client/src/ui/archive.js
  var ARCHIVE_INSTEAD = 'এর বদলে আর্কাইভ করবেন? আর্কাইভ করা তথ্য তালিকা ও ফর্মের পছন্দ থেকে সরে যায়, কিন্তু সব হিসাব, রিপোর্ট, খতিয়ান ও ফেরতে থেকে যায়; তালিকার "আর্কাইভ করা দেখান" থেকে যেকোনো সময় ফেরত আনা যায়।';
  async function del(key, id) {
    const record = recordWithId(key, id);
    if (!record) return;
    const refusal = deleteRefusal(key, record);
    if (refusal && isArchived(record)) toast(refusal, true);
    else if (refusal && confirm(`${refusal}
${ARCHIVE_INSTEAD}`)) await setArchived(key, id, true);
    if (refusal) return;
    if (!confirm(`${recordName(key, record)} — মুছবেন?`)) return;
    await commitAndShow(() => {
      const current2 = recordWithId(key, id);
      const kept = current2 && deleteRefusal(key, current2);
      if (kept) throw new Error(kept);
      state()[key] = state()[key].filter((r) => !(r && r.id === id));
    }, "মুছে ফেলা হয়েছে");
  }
  var archivedShown = /* @__PURE__ */ new Set();
  function listedRecords(key, list = state()[key]) {
    return archivedShown.has(key) ? list : list.filter((r) => !isArchived(r));
  }
  function archiveSwitch(key) {
    const count = state()[key].filter(isArchived).length;
    const on = archivedShown.has(key);
    if (!count && !on) return "";
    return `<button type="button" class="secondary" data-archive-switch aria-pressed="${on}">আর্কাইভ করা দেখান (${numText(count)})</button>`;
  }
  function archivedTag(record) {
    return isArchived(record) ? ' <span class="tag warn">আর্কাইভ</span>' : "";
  }
  function unarchiveButton(record) {
    return isArchived(record) ? `<button type="button" class="secondary" data-unarchive="${esc(record.id)}">ফেরত আনুন</button> ` : "";
  }
  function bindArchive(el, key) {
    const button = $("#pageActions [data-archive-switch]");
    if (button) {
      button.onclick = () => {
        if (archivedShown.has(key)) archivedShown.delete(key);
        else archivedShown.add(key);
        renderPage();
      };
    }
    bindRowButtons(el, "unarchive", (id) => setArchived(key, id, false));
  }
  async function setArchived(key, id, archived) {
    const record = recordWithId(key, id);
    if (!record) return;
    const name = recordName(key, record);
    await commitAndShow(() => {
      const current2 = recordWithId(key, id);
      if (!current2) throw new Error("তথ্যটি আর পাওয়া যায়নি");
      const changed = { ...current2 };
      if (archived) changed.archived = true;
      else delete changed.archived;
      upsert(key, changed);
    }, archived ? `${name} আর্কাইভ হয়েছে` : `${name} আবার তালিকায় এসেছে`);
  }

  // client/src/pages/stock-links.js
  function productStock(f) {
    return `<div class="big">${esc(hasUnits(f) ? stockText(f) : `${numText(f.yards)} ইউনিট`)}</div>`;
  }
  function boxLine(f) {
    if (hasPacks(f)) return `মোট ${numText(f.yards)} ${esc(unitName(f))}`;
    return hasUnits(f) ? "" : roll(f.rolls);
  }
  function rateUnit(f) {
    return `/${esc(unitName(f))}`;
  }
  var STOCK_PAGES = [["stockMoves", "স্টক স্থানান্তর", "stockMove"], ["stockCount", "স্টক গণনা", "stockCount"], ["reorder", "রিঅর্ডার তালিকা", ""]];
  function stockButtons() {
    return STOCK_PAGES.map(([id, text2, action]) => `<button type="button" class="secondary" data-stock-page="${id}"${action ? ` data-needs="${action}"` : ""}>${text2}</button>`).join("");
  }
  function bindStockButtons() {
    for (const button of $$("#pageActions [data-stock-page]")) button.onclick = () => openPage(button.dataset.stockPage);
  }
  function adjustmentLine(books2, amount) {
    const counted = (books2.stockCounts || []).length > 0 || books2 === state() && carriedTotals(books2).adjustments !== 0;
    return counted ? reportLine("স্টক সমন্বয়", money(amount), figureColor(amount, "var(--green)")) : "";
  }

  // client/src/pages/stores.js
  var STORE_OPEN = "চালু";
  var STORE_STATUSES = [STORE_OPEN, "সাময়িক বন্ধ"];
  function renderGodowns(el) {
    setActions('<button type="button" class="primary" data-add="godown">+ শাখা/গুদাম যোগ</button>' + stockButtons() + archiveSwitch("godowns"));
    $('#pageActions [data-add="godown"]').onclick = () => godownForm();
    bindStockButtons();
    const rows = listedRecords("godowns").map((g) => {
      const stock = sum(state().fabrics.filter((f) => f && f.godown === g.name), (f) => f.rolls);
      return `<tr><td><b>${esc(g.name)}</b>${archivedTag(g)}</td><td>${esc(g.location)}</td><td>${esc(g.manager)}</td><td>${roll(g.capacity)}</td><td>${roll(stock)}</td><td><span class="tag ${g.status === STORE_OPEN ? "ok" : "warn"}">${esc(g.status)}</span></td><td><button type="button" class="secondary" data-edit="${esc(g.id)}">সম্পাদনা</button> ${unarchiveButton(g)}<button type="button" class="danger" data-del="${esc(g.id)}">মুছুন</button></td></tr>`;
    }).join("");
    el.innerHTML = `<div class="tablewrap">${ledgerTable([
      "শাখা/গুদামের নাম",
      "ঠিকানা",
      "ম্যানেজার",
      "ধারণক্ষমতা",
      "বর্তমান স্টক",
      "অবস্থা",
      "অ্যাকশন"
    ], rows)}</div>`;
    bindRowButtons(el, "edit", (id) => godownForm(id));
    bindRowButtons(el, "del", (id) => del("godowns", id));
    bindArchive(el, "godowns");
  }
  function godownForm(id) {
    ledgerRecordForm(
      "godowns",
      "G",
      id,
      ["নতুন শাখা/গুদাম", "শাখা/গুদাম সম্পাদনা"],
      { name: "", location: "", manager: "", capacity: 0, status: STORE_OPEN },
      (g) => field("শাখা/গুদামের নাম", "name", g.name) + field("ঠিকানা", "location", g.location) + field("ম্যানেজার", "manager", g.manager) + field("ধারণক্ষমতা (বক্স)", "capacity", g.capacity, "number") + selectField("অবস্থা", "status", STORE_STATUSES, g.status),
      (data) => ({
        name: data.get("name"),
        location: data.get("location"),
        manager: data.get("manager"),
        capacity: num(data.get("capacity")),
        status: data.get("status")
      })
    );
  }
  var storesPage = { id: "godowns", icon: "▦", bn: "শাখা ও গুদাম", en: "Branches & Stores", render: renderGodowns };

  // client/src/model/bills.js
  function billOf(list, record) {
    if (!record.invoiceId) return [record];
    return list.filter((r) => r && r.invoiceId === record.invoiceId);
  }
  function billsOf(list) {
    const bills = [];
    const byId = /* @__PURE__ */ new Map();
    for (const record of list) {
      if (!record || typeof record !== "object") continue;
      const id = record.invoiceId;
      const known = id ? byId.get(id) : void 0;
      if (known) {
        known.items.push(record);
        continue;
      }
      const bill = { key: String(id || record.id || ""), items: [record] };
      if (id) byId.set(id, bill);
      bills.push(bill);
    }
    return bills;
  }
  function billSums(items) {
    return {
      total: toPaisa(sum(items, (i) => i.total)),
      paid: toPaisa(sum(items, (i) => i.paid)),
      due: toPaisa(sum(items, (i) => i.due)),
      discount: toPaisa(sum(items, (i) => i.discount))
    };
  }
  function billItemsText(items) {
    const first = items[0] || {};
    const more = items.length > 1 ? ` + ${numText(items.length - 1)}টি পণ্য` : "";
    return `${first.fabric ?? ""} ${yard(first.yards)}${more}`;
  }
  function billFigures(items) {
    const ids = new Set(items.map((i) => i.id));
    const back = returnsOf("sale").filter((r) => ids.has(r.saleId));
    const customer = recordWithId("customers", items[0].customerId);
    const due = sum(items, (i) => i.due);
    const returned = sum(back, (r) => r.amount);
    const refunded = sum(back, (r) => r.refund);
    const owedOnBill = Math.max(0, toPaisa(due - (returned - refunded)));
    const dueNow = customer ? num(customer.due) : owedOnBill;
    return {
      customer,
      discount: sum(items, (i) => i.discount),
      gross: sum(items, (i) => num(i.total) + num(i.discount)),
      total: sum(items, (i) => i.total),
      paid: sum(items, (i) => i.paid),
      due,
      returned,
      refunded,
      earlierDue: toPaisa(dueNow - owedOnBill),
      dueNow
    };
  }
  function splitBill(amounts, discount, paid) {
    const whole = amounts.reduce((a, b) => a + b, 0);
    const shares = allWhole([...amounts, discount]) ? wholeShares(amounts, discount) : paisaShares(amounts, discount);
    let paidLeft = Math.min(paid, toPaisa(whole - discount));
    return amounts.map((amount, i) => {
      const share = shares[i];
      const total = toPaisa(amount - share);
      const itemPaid = toPaisa(Math.max(0, Math.min(total, paidLeft)));
      paidLeft = toPaisa(paidLeft - itemPaid);
      return { discount: share, total, paid: itemPaid, due: toPaisa(total - itemPaid) };
    });
  }
  function paisaShares(amounts, discount) {
    const whole = amounts.reduce((a, b) => a + b, 0);
    let left = discount;
    return amounts.map((amount, i) => {
      const share = i === amounts.length - 1 ? toPaisa(left) : whole > 0 ? toPaisa(discount * amount / whole) : 0;
      left = toPaisa(left - share);
      return share;
    });
  }
  function wholeShares(amounts, discount) {
    const whole = amounts.reduce((a, b) => a + b, 0);
    let after = whole;
    let left = discount;
    return amounts.map((amount, i) => {
      after -= amount;
      const last = i === amounts.length - 1;
      const wanted = last ? left : whole > 0 ? Math.round(discount * amount / whole) : 0;
      const share = Math.max(left - after, 0, Math.min(wanted, amount, left));
      left -= share;
      return share;
    });
  }
  function billHeads(list) {
    const seen = /* @__PURE__ */ new Set();
    return list.filter((record) => {
      if (!record) return true;
      const key = record.invoiceId || record.id;
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    });
  }
  function checkBill(items, entered, discount) {
    checkFigures([...items.flatMap((i) => [
      ["ইউনিট", i.units, "units"],
      ["বক্স", i.boxes || 0, "units"],
      ["দর", i.rate, "taka"]
    ]), ["পরিশোধ", entered, "taka"], ...items.map((i) => ["মোট", i.amount, "taka"])]);
    if (discount < 0) throw new Error("ছাড় ঋণাত্মক হতে পারে না");
    if (discount > toPaisa(sum(items, (i) => i.amount))) throw new Error("ছাড় বিলের মোটের চেয়ে বেশি হতে পারে না");
  }
  function billRecord(fields, share, after, invoiceId, discount) {
    const record = { ...fields, total: share.total, paid: share.paid, due: share.due, ...after, invoiceId };
    if (discount > 0) record.discount = share.discount;
    return record;
  }

  // client/src/model/tiers.js
  var CUSTOMER_TYPES = ["খুচরা ক্রেতা", "ঠিকাদার", "মিস্ত্রি", "নির্মাণ প্রতিষ্ঠান", "ডিলার", "অন্যান্য"];
  function tierOf(product, customer) {
    const rates = product && product.tierRates;
    const type = customer && typeof customer.type === "string" ? customer.type : "";
    if (!type || !rates || typeof rates !== "object" || Array.isArray(rates)) return "";
    return toPaisa(rates[type]) > 0 ? type : "";
  }
  function saleRateFor(product, customer) {
    const tier = tierOf(product, customer);
    return toPaisa(tier ? product.tierRates[tier] : product && product.saleRate);
  }
  function tierFieldName(type) {
    return `tierRate:${type}`;
  }
  function readTierRates(data) {
    const rates = {};
    for (const type of CUSTOMER_TYPES) {
      const text2 = String(data.get(tierFieldName(type)) ?? "").trim();
      if (text2 === "") continue;
      const rate = Number(text2);
      if (!Number.isFinite(rate) || rate < 0) throw new Error(`${type} দর সঠিক নয়`);
      if (rate > 0) rates[type] = toPaisa(rate);
    }
    return rates;
  }

  // client/src/model/trade.js
  function formItems(data, kind) {
    const products = data.getAll("fabric");
    const quantities = data.getAll("yards");
    const rates = data.getAll("rate");
    const boxes = data.getAll("rolls");
    const lineUnits2 = data.getAll("unit");
    return products.map((value2, i) => {
      const product = productByChoice(value2);
      const unit = hasPacks(product) && lineUnits2[i] === IN_PACKS ? IN_PACKS : "";
      const quantity = num(quantities[i]);
      const typed = toPaisa(rates[i]);
      const item = { product, units: toUnits(product, quantity, unit), rate: rateOfUnit(product, typed, unit) };
      if (TRADES[kind].boxes) item.boxes = hasPacks(product) ? Math.floor(item.units / packSize(product) + 1e-9) : num(boxes[i]);
      if (unit) Object.assign(item, { packs: quantity, packRate: typed });
      item.amount = toPaisa(quantity * typed);
      return item;
    });
  }
  function checkStock(items) {
    const wanted = /* @__PURE__ */ new Map();
    for (const item of items) wanted.set(item.product, roundUnits((wanted.get(item.product) || 0) + item.units));
    for (const [product, units] of wanted) {
      if (units > num(product.yards)) {
        throw new Error(items.length > 1 ? `পণ্যের স্টক পর্যাপ্ত নয়: ${productChoice(product)}` : "পণ্যের স্টক পর্যাপ্ত নয়");
      }
    }
  }
  function takeFromStock(product, item) {
    const oldUnits = num(product.yards);
    product.yards = oldUnits - item.units;
    if (oldUnits > 0) product.rolls = Math.max(0, Math.round(num(product.rolls) * product.yards / oldUnits));
    settleBoxes(product);
  }
  function addToStock(product, item) {
    keepOpeningRate(product);
    product.yards = num(product.yards) + item.units;
    product.rolls = num(product.rolls) + item.boxes;
    settleBoxes(product);
    product.buyRate = item.rate;
  }
  function checkedTrade(type, data) {
    const trade = TRADES[type];
    const party = chosenRecord(trade.parties, data.get(trade.party), (p) => p.name);
    const items = formItems(data, type);
    const discount = toPaisa(data.get("discount"));
    if (!party || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error(trade.wrong);
    const payment = billPayment(state(), data, toPaisa(sum(items, (i) => i.amount) - discount));
    const { entered } = payment;
    checkBill(items, entered, discount);
    if (trade.takesStock) checkStock(items);
    return { party, items, entered, discount, payment };
  }
  function farRateItems(items, rateKey, customer) {
    return items.filter((i) => {
      const own = rateKey === "saleRate" ? saleRateFor(i.product, customer) : toPaisa(i.product[rateKey]);
      return own > 0 && Math.abs(i.rate - own) > own / 3;
    });
  }
  function recordTrade(type, data) {
    const trade = TRADES[type];
    const { party, items, entered, discount, payment } = checkedTrade(type, data);
    const costs = trade.takesStock ? items.map((item) => saleCost(item.product, item.units, data.get("date"))) : null;
    const shares = splitBill(items.map((i) => i.amount), discount, entered);
    checkOpenDate(state(), data.get("date"));
    const invoice = nextInvoice(trade.invoicePrefix, billHeads(state()[trade.list]).length + carriedBills(state(), trade.list));
    const invoiceId = uid("B");
    const date = data.get("date");
    const records = items.map((item, i) => {
      const { product } = item;
      if (trade.takesStock) takeFromStock(product, item);
      else addToStock(product, item);
      const fields = {
        id: uid(trade.idPrefix),
        invoice,
        date,
        [trade.partyId]: party.id,
        [trade.party]: party.name,
        fabricId: product.id,
        fabric: productLabel(product)
      };
      if (trade.boxes) fields.rolls = item.boxes;
      fields.yards = item.units;
      fields.rate = item.rate;
      if (item.packs !== void 0) Object.assign(fields, { packs: item.packs, packUnit: packName(product), packRate: item.packRate });
      const record = billRecord(fields, shares[i], costs ? { cost: costs[i] } : {}, invoiceId, discount);
      Object.assign(record, payment.fields);
      if (i === 0 && payment.split) record.split = payment.split;
      return record;
    });
    party[trade.partyTotal] = toPaisa(num(party[trade.partyTotal]) + sum(shares, (b) => b.total));
    party.due = toPaisa(num(party.due) + sum(shares, (b) => b.due));
    if (trade.takesStock) party.lastBuy = date;
    state()[trade.list].unshift(...records);
    return records[0].id;
  }

  // client/src/model/held-bills.js
  function heldBillRecord(data, { id = "", now = /* @__PURE__ */ new Date() } = {}) {
    const items = formItems(data, "sale").filter((i) => i.product && i.units > 0);
    if (!items.length) throw new Error("রেখে দেওয়ার মতো কোনো পণ্য বিলে নেই");
    const customer = chosenRecord("customers", data.get("customer"), (c) => c.name);
    return {
      id: id || uid("H"),
      heldAt: now.toISOString(),
      customerId: customer ? customer.id : "",
      customer: customer ? customer.name : String(data.get("customer") ?? ""),
      items: items.map((i) => ({ fabricId: i.product.id, fabric: productLabel(i.product), yards: i.units, rate: i.rate })),
      total: toPaisa(sum(items, (i) => i.amount) - toPaisa(data.get("discount"))),
      entries: Array.from(data.entries(), ([name, value2]) => [name, String(value2)])
    };
  }
  function holdBill(data, options) {
    const record = heldBillRecord(data, options);
    const list = state().heldBills;
    const at = list.findIndex((h) => h && h.id === record.id);
    if (at >= 0) list[at] = record;
    else list.unshift(record);
    return record;
  }
  function dropHeldBill(id) {
    const list = state().heldBills;
    const at = list.findIndex((h) => h && h.id === id);
    if (at >= 0) list.splice(at, 1);
  }

  // client/src/pages/bill-scan.js
  function billLines(form) {
    return $$('select[name="fabric"]', form).map((select) => ({
      select,
      units: $('[name="yards"]', select.closest("[data-item]") || form)
    }));
  }
  function setValue(el, value2, type) {
    el.value = value2;
    el.dispatchEvent(new Event(type, { bubbles: true }));
  }
  function scanIntoBill(form, product, select) {
    const id = choiceValue(product, productChoice(product));
    const lines = billLines(form);
    const has = lines.find((l) => l.select.value === id && num(l.units.value) > 0);
    if (has) {
      setValue(has.units, String(roundUnits(num(has.units.value) + 1)), "input");
      return;
    }
    let line = lines.find((l) => l.select === select && !(num(l.units.value) > 0));
    if (!line) {
      $("[data-add-item]", form).click();
      line = billLines(form).at(-1);
    }
    if (line.select.value !== id) setValue(line.select, id, "change");
    setValue(line.units, "1", "input");
  }

  // client/src/model/quotes.js
  var QUOTE_DAYS = 7;
  function validThrough(day) {
    const t = Date.parse(`${day}T00:00:00Z`);
    return Number.isNaN(t) ? "" : new Date(t + QUOTE_DAYS * 864e5).toISOString().slice(0, 10);
  }
  function quoteRecord(data) {
    const doc = state();
    const customer = chosenRecord("customers", data.get("customer"), (c) => c.name);
    const items = formItems(data, "sale");
    const discount = toPaisa(data.get("discount"));
    if (!customer || !items.length || items.some((i) => !i.product || !(i.units > 0))) throw new Error("সঠিক দর প্রস্তাবের তথ্য দিন");
    checkBill(items, 0, discount);
    const date = String(data.get("date") || "");
    checkOpenDate(doc, date);
    return {
      id: uid("Q"),
      number: nextInvoice("QT", doc.quotes.length + carriedBills(doc, "quotes")),
      date,
      validUntil: validThrough(date),
      customerId: customer.id,
      customer: customer.name,
      items: items.map((i) => ({ fabricId: i.product.id, fabric: productLabel(i.product), yards: i.units, rate: i.rate, amount: i.amount })),
      discount,
      total: toPaisa(sum(items, (i) => i.amount) - discount),
      saleId: ""
    };
  }
  function addQuote(data) {
    const quote = quoteRecord(data);
    state().quotes.unshift(quote);
    return quote;
  }
  function quoteSaleData(quote, day, paidData) {
    const data = new FormData();
    for (const [name, value2] of paidData ? paidData.entries() : []) data.append(name, value2);
    data.set("date", day);
    data.set("customer", quote.customerId || quote.customer);
    for (const item of quote.items) {
      data.append("fabric", item.fabricId);
      data.append("yards", String(item.yards));
      data.append("rate", String(item.rate));
    }
    data.set("discount", String(quote.discount || 0));
    if (!data.has("paid")) data.set("paid", "0");
    return data;
  }
  function convertQuote(id, day, paidData) {
    const list = state().quotes;
    const at = list.findIndex((q) => q && q.id === id);
    if (at < 0) throw new Error("দর প্রস্তাবটি পাওয়া যায়নি");
    const quote = list[at];
    if (quote.saleId) throw new Error("এই দর প্রস্তাব আগেই বিক্রয়ে রূপান্তর হয়েছে");
    const saleId = recordTrade("sale", quoteSaleData(quote, day, paidData));
    const sale = state().sales.find((s) => s && s.id === saleId);
    list[at] = { ...quote, saleId, saleInvoice: sale ? sale.invoice : "", convertedOn: day };
    return saleId;
  }

  // client/src/core/words.js
  var BN_NUMBER_WORDS = "শূন্য এক দুই তিন চার পাঁচ ছয় সাত আট নয় দশ এগারো বারো তেরো চৌদ্দ পনেরো ষোলো সতেরো আঠারো উনিশ বিশ একুশ বাইশ তেইশ চব্বিশ পঁচিশ ছাব্বিশ সাতাশ আটাশ ঊনত্রিশ ত্রিশ একত্রিশ বত্রিশ তেত্রিশ চৌত্রিশ পঁয়ত্রিশ ছত্রিশ সাঁইত্রিশ আটত্রিশ ঊনচল্লিশ চল্লিশ একচল্লিশ বিয়াল্লিশ তেতাল্লিশ চুয়াল্লিশ পঁয়তাল্লিশ ছেচল্লিশ সাতচল্লিশ আটচল্লিশ ঊনপঞ্চাশ পঞ্চাশ একান্ন বাহান্ন তিপ্পান্ন চুয়ান্ন পঞ্চান্ন ছাপ্পান্ন সাতান্ন আটান্ন ঊনষাট ষাট একষট্টি বাষট্টি তেষট্টি চৌষট্টি পঁয়ষট্টি ছেষট্টি সাতষট্টি আটষট্টি ঊনসত্তর সত্তর একাত্তর বাহাত্তর তিয়াত্তর চুয়াত্তর পঁচাত্তর ছিয়াত্তর সাতাত্তর আটাত্তর ঊনআশি আশি একাশি বিরাশি তিরাশি চুরাশি পঁচাশি ছিয়াশি সাতাশি অষ্টাশি ঊননব্বই নব্বই একানব্বই বিরানব্বই তিরানব্বই চুরানব্বই পঁচানব্বই ছিয়ানব্বই সাতানব্বই আটানব্বই নিরানব্বই".split(" ");
  function wholeInWords(n) {
    const parts = [];
    const crore = Math.floor(n / 1e7);
    let rest = n % 1e7;
    if (crore) parts.push(`${wholeInWords(crore)} কোটি`);
    for (const [size, name] of [[1e5, "লক্ষ"], [1e3, "হাজার"]]) {
      const count = Math.floor(rest / size);
      rest %= size;
      if (count) parts.push(`${BN_NUMBER_WORDS[count]} ${name}`);
    }
    const hundreds = Math.floor(rest / 100);
    rest %= 100;
    if (hundreds) parts.push(`${BN_NUMBER_WORDS[hundreds]}শত`);
    if (rest) parts.push(BN_NUMBER_WORDS[rest]);
    return parts.join(" ");
  }
  function takaInWords(amount) {
    const paisaTotal = Math.round(Math.abs(toPaisa(amount)) * 100);
    const taka = Math.floor(paisaTotal / 100);
    const paisa = paisaTotal % 100;
    const words = [
      num(amount) < 0 ? "ঋণাত্মক" : "",
      taka ? `${wholeInWords(taka)} টাকা` : paisa ? "" : "শূন্য টাকা",
      paisa ? `${taka ? "ও " : ""}${BN_NUMBER_WORDS[paisa]} পয়সা` : ""
    ].filter(Boolean);
    return `${words.join(" ")} মাত্র`;
  }

  // client/src/ui/account-field.js
  var seq = 0;
  function offered(current2) {
    const list = choosable(state().accounts);
    const named = current2 && accountById(state(), current2);
    return named && !list.includes(named) ? [...list, named] : list;
  }
  function optionalInput(label, name, value2, cls) {
    const id = `acf${++seq}`;
    return `<div class="field ${cls}"><label for="${id}">${label}</label><input id="${id}" name="${name}" type="text" value="${esc(value2 ?? "")}" autocomplete="off"></div>`;
  }
  function accountFields(label, record = {}, suffix = "", none = "") {
    const id = `acf${++seq}`;
    const chosen2 = record.accountId || (none ? "" : CASH);
    const options = (none ? [["", none]] : []).concat(offered(chosen2).map((a) => [a.id, a.name])).map(([value2, text2]) => `<option value="${esc(value2)}" data-kind="${esc(kindOf(value2))}"${value2 === chosen2 ? " selected" : ""}>${esc(text2)}</option>`).join("");
    return `<div class="field account-choice"><label for="${id}">${label}</label><select id="${id}" name="account${suffix}" data-account-field>${options}</select></div>` + optionalInput("ট্রানজেকশন আইডি (TrxID)", `trxId${suffix}`, record.trxId, "wallet-only") + optionalInput("প্রেরকের নম্বর", `sender${suffix}`, record.sender, "wallet-only");
  }
  function kindOf(id) {
    const account = accountById(state(), id);
    return account ? account.kind : "";
  }
  function secondAccountFields() {
    const id = `acf${++seq}`;
    return accountFields("দ্বিতীয় অ্যাকাউন্ট (ঐচ্ছিক)", {}, "2", "নেই") + `<div class="field second-only"><label for="${id}">দ্বিতীয় অ্যাকাউন্টে পরিশোধ</label><input id="${id}" name="paid2" type="number" step="any" value="0"></div>`;
  }
  function bindAccountFields(root) {
    for (const select of $$("[data-account-field]", root)) {
      const follow = () => {
        const wallet = select.selectedOptions[0] && select.selectedOptions[0].dataset.kind === "wallet";
        let next = select.closest(".field").nextElementSibling;
        for (let i = 0; i < 2 && next; i++, next = next.nextElementSibling) next.classList.toggle("hidden", !wallet);
        if (next && next.classList.contains("second-only")) next.classList.toggle("hidden", !select.value);
      };
      select.addEventListener("change", follow);
      follow();
    }
  }
  function accountLabel(record) {
    const account = accountById(state(), record && record.accountId || CASH);
    return account ? account.name : "ক্যাশ বাক্স";
  }
  function accountCell(record) {
    const cheque = chequeOf(record);
    const mark = cheque && cheque.status !== "cleared" ? ` <span class="tag ${cheque.status === "bounced" ? "bad" : "warn"}">${cheque.status === "bounced" ? "চেক ফেরত" : "অপেক্ষমাণ"}</span>` : "";
    return `<td class="pay-account">${esc(accountLabel(record))}${cheque ? `<span class="small">চেক নং ${esc(cheque.number)}${mark}</span>` : ""}</td>`;
  }

  // client/src/pages/invoice.js
  function printInvoice(id) {
    const sale = recordWithId("sales", id);
    if (!sale) return;
    printBill((receipt) => invoicePage(sale, receipt));
  }
  function printBill(page) {
    const receipt = state().settings.invoiceLayout === "receipt";
    const win = window.open("", "_blank", receipt ? "width=420,height=760" : "width=720,height=760");
    if (!win) {
      toast("চালান উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন", true);
      return;
    }
    win.document.open();
    win.document.write(page(receipt));
    win.document.close();
  }
  function paidThrough(items, pair) {
    const parts = billPaidParts(state(), items);
    if (!parts.length) return "";
    return pair("পরিশোধের মাধ্যম", parts.map((p) => `${esc(p.name)} ${money(p.amount)}${p.trxId ? ` (TrxID ${esc(p.trxId)})` : ""}`).join(", "));
  }
  var INVOICE_LAYOUTS = [["a4", "A4 পাতা"], ["receipt", "৮০ মিমি রসিদ"]];
  function invoicePage(sale, receipt) {
    const items = billOf(state().sales, sale);
    const f = billFigures(items);
    const pair = (label, value2, cls) => `<tr${cls ? ` class="${cls}"` : ""}><th>${label}</th><td>${value2}</td></tr>`;
    const head = pair("ক্রেতা", esc(sale.customer)) + pair("ফোন", esc(f.customer ? f.customer.phone : "")) + pair("তারিখ", esc(fmtDate(sale.date)));
    const itemTable = billItemTable(items, (i) => toPaisa(num(i.total) + num(i.discount)), receipt);
    const sums = (f.discount ? pair("উপমোট", money(f.gross)) + pair("ছাড়", money(f.discount)) : "") + pair("মোট", money(f.total), "total") + pair("পরিশোধ", money(f.paid)) + paidThrough(items, pair) + pair("বাকি", money(f.due)) + (f.returned ? pair("ফেরত/বাতিল", money(f.returned)) : "") + (f.refunded ? pair("ফেরত প্রদান", money(f.refunded)) : "") + pair("আগের বাকি", money(f.earlierDue)) + pair("মোট বাকি", money(f.dueNow), "total");
    return billPage(
      receipt,
      sale.invoice,
      `বিক্রয় চালান ${esc(sale.invoice)}`,
      `<table class="head">${head}</table>${itemTable}<table class="sums">${sums}</table><p class="words">কথায়: ${esc(takaInWords(f.total))}</p>`
    );
  }
  function billItemTable(items, amount, receipt) {
    const inPacks = (i) => i.packs !== void 0 && i.packUnit;
    const qty = (i) => inPacks(i) ? `${numText(i.packs)} ${esc(i.packUnit)}` : yard(i.yards);
    const rate = (i) => money(inPacks(i) ? i.packRate : i.rate);
    const itemRows = receipt ? items.map((i, n) => `<tr><td colspan="2">${numText(n + 1)}. ${esc(i.fabric)}</td></tr><tr class="qty"><td>${qty(i)} × ${rate(i)}</td><td>${money(amount(i))}</td></tr>`).join("") : items.map((i, n) => `<tr><td>${numText(n + 1)}</td><td>${esc(i.fabric)}</td><td>${qty(i)}</td><td>${rate(i)}</td><td>${money(amount(i))}</td></tr>`).join("");
    return receipt ? `<table class="items"><tbody>${itemRows}</tbody></table>` : `<table class="items"><thead><tr><th>ক্রম</th><th>পণ্য</th><th>পরিমাণ</th><th>দর</th><th>মূল্য</th></tr></thead><tbody>${itemRows}</tbody></table>`;
  }
  function billPage(receipt, title, heading, body) {
    const shop = state().settings;
    return `<!doctype html><html><head><meta charset="utf-8"><title>${esc(title)}</title><style>${receipt ? RECEIPT_STYLE : A4_STYLE}</style></head><body class="${receipt ? "receipt" : "a4"}"><h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr><h3>${heading}</h3>${body}${receipt ? rollPrint("0 4mm", 0) : "<script>print()<\/script>"}</body></html>`;
  }
  function rollPrint(margin, extraMm) {
    return `<script>(function(){var end=document.createElement('div');document.body.appendChild(end);var mm=Math.ceil((end.getBoundingClientRect().top+scrollY)*25.4/96)+${extraMm};end.remove();var s=document.createElement('style');s.textContent='@page{size:80mm '+mm+'mm;margin:${margin}}';document.head.appendChild(s);print();})()<\/script>`;
  }
  var A4_STYLE = "@page{size:A4;margin:12mm}body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse;margin-top:10px}th,td{border:1px solid #bbb;padding:9px}h2{margin-bottom:4px}.head th,.sums th{text-align:left;width:30%}.items th:nth-child(n+3),.items td:nth-child(n+3),.sums td{text-align:right}.sums{width:50%;margin-left:auto}.total th,.total td{font-weight:bold}.words{margin-top:14px}";
  var RECEIPT_STYLE = "@page{size:80mm 120mm;margin:0 4mm}html,body{margin:0;padding:0;background:#fff}body{width:72mm;font-family:Arial,sans-serif;font-size:12px;line-height:1.35;color:#000;overflow-wrap:anywhere}*{color:#000;background:none;box-shadow:none;text-shadow:none}h2{font-size:15px;margin:4mm 0 2px;text-align:center}h3{font-size:13px;margin:4px 0}p{margin:0 0 4px;text-align:center}hr{border:0;border-top:1px dashed #000;margin:4px 0}table{width:100%;border-collapse:collapse;table-layout:fixed;margin:4px 0;border-top:1px dashed #000}th,td{padding:1px 0;text-align:left;vertical-align:top;font-weight:normal}td:last-child{text-align:right}.items td[colspan]{text-align:left}.total th,.total td{font-weight:bold}.words{text-align:left;border-top:1px dashed #000;padding-top:4px;margin-bottom:6mm}@media screen{body{margin:10px auto}}";

  // client/src/pages/quotes.js
  function quotePage(quote, receipt) {
    const customer = state().customers.find((c) => c && c.id === quote.customerId);
    const pair = (label, value2, cls) => `<tr${cls ? ` class="${cls}"` : ""}><th>${label}</th><td>${value2}</td></tr>`;
    const head = pair("ক্রেতা", esc(quote.customer)) + pair("ফোন", esc(customer ? customer.phone : "")) + pair("তারিখ", esc(fmtDate(quote.date)));
    const gross = quote.items.reduce((n, i) => n + Number(i.amount || 0), 0);
    const sums = (quote.discount ? pair("উপমোট", money(gross)) + pair("ছাড়", money(quote.discount)) : "") + pair("মোট", money(quote.total), "total");
    return billPage(
      receipt,
      quote.number,
      `দর প্রস্তাব ${esc(quote.number)}`,
      `<table class="head">${head}</table>${billItemTable(quote.items, (i) => i.amount, receipt)}<table class="sums">${sums}</table><p class="words">কথায়: ${esc(takaInWords(quote.total))}</p><p class="valid">এই দর ${esc(fmtDate(quote.validUntil))} পর্যন্ত বহাল থাকবে। স্টক ও দর তখনকার অবস্থা অনুযায়ী।</p>`
    );
  }
  function printQuote(id) {
    const quote = state().quotes.find((q) => q && q.id === id);
    if (quote) printBill((receipt) => quotePage(quote, receipt));
  }
  function convertForm(id) {
    const quote = state().quotes.find((q) => q && q.id === id);
    if (!quote || quote.saleId) return;
    modal(
      "বিক্রয়ে রূপান্তর",
      `<div class="notice full">${esc(quote.number)} • ${esc(quote.customer)} • মোট ${money(quote.total)}<br>আজকের তারিখে এই পণ্যগুলোর বিক্রয় হবে: স্টক ও বাকি বদলাবে।</div>` + field("নগদ/পরিশোধ", "paid", 0, "number") + accountFields("পরিশোধের অ্যাকাউন্ট") + secondAccountFields(),
      (data) => {
        convertQuote(id, today(), data);
      },
      void 0,
      { submitText: "বিক্রয়ে রূপান্তর", doneText: "দর প্রস্তাব বিক্রয়ে রূপান্তর হয়েছে" }
    );
    bindAccountFields($("#modalForm"));
  }
  function quoteRow(q) {
    const items = q.items.map((i) => `${esc(i.fabric)} × ${yard(i.yards)}`).join(", ");
    const status = q.saleId ? `<span class="tag ok">বিক্রয় হয়েছে ${esc(q.saleInvoice || "")}</span>` : `<button type="button" class="primary" data-convert="${esc(q.id)}">বিক্রয়ে রূপান্তর</button>`;
    return `<tr><td class="mono">${esc(q.number)}</td><td>${esc(q.customer)}</td><td>${esc(fmtDate(q.date))}</td><td>${esc(fmtDate(q.validUntil))}</td><td class="counter-items">${items}</td><td><b>${money(q.total)}</b></td><td class="counter-acts"><button type="button" class="secondary" data-print-quote="${esc(q.id)}">প্রিন্ট</button> ${status}</td></tr>`;
  }
  function renderQuotes(el) {
    setActions('<button type="button" class="secondary" data-act="back">← বিক্রয় হিসাব</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("sales");
    drawList(el, "quotes", {
      heads: ["নম্বর", "ক্রেতা", "তারিখ", "বহাল", "পণ্য", "মোট", ""],
      row: quoteRow,
      text: (q) => [q.number, q.customer, q.date, q.saleInvoice, ...q.items.map((i) => i.fabric)],
      placeholder: "নম্বর, ক্রেতা বা পণ্য",
      bind: (root) => {
        bindRowButtons(root, "print-quote", printQuote);
        bindRowButtons(root, "convert", convertForm);
      }
    });
  }
  var quotesPage = { id: "quotes", bn: "দর প্রস্তাব", en: "Quotations", menu: () => "sales", render: renderQuotes };

  // client/src/pages/counter-bills.js
  var COUNTER_BUTTONS = '<div class="full counter-actions"><button type="button" class="secondary" data-hold-bill>বিল রেখে দিন</button><button type="button" class="secondary" data-make-quote>দর প্রস্তাব হিসেবে রাখুন</button></div>';
  function closeForm() {
    renderPage();
    hideModal();
  }
  function bindCounterButtons(form, held) {
    $("[data-hold-bill]", form).onclick = () => {
      const data = new FormData(form);
      commitAndShow(() => holdBill(data, { id: held ? held.id : "" }), "বিল রেখে দেওয়া হয়েছে", { after: closeForm });
    };
    $("[data-make-quote]", form).onclick = async () => {
      if (!checkInputs(form)) return;
      const data = new FormData(form);
      let quote = null;
      const saved = await commitAndShow(() => {
        quote = addQuote(data);
        if (held) dropHeldBill(held.id);
      }, "দর প্রস্তাব রাখা হয়েছে", { after: closeForm });
      if (saved) offerQuotePrint(quote);
    };
  }
  function offerQuotePrint(quote) {
    $("#printOfferText").textContent = `দর প্রস্তাব রাখা হয়েছে: ${quote.number}`;
    $("#printOfferBtn").onclick = () => {
      $("#printOffer").classList.add("hidden");
      printQuote(quote.id);
    };
    $("#printOffer").classList.remove("hidden");
    $("#printOfferBtn").focus();
  }
  function fillBill(form, entries) {
    const values = /* @__PURE__ */ new Map();
    for (const [name, value2] of entries) values.set(name, [...values.get(name) || [], value2]);
    for (let i = 1; i < (values.get("fabric") || []).length; i++) $("[data-add-item]", form).click();
    values.delete("date");
    const first = ["customer", "fabric", "yards", "rate", "rolls"];
    const names = [...first, ...[...values.keys()].filter((n) => !first.includes(n))];
    const fields = (name) => $$("input, select, textarea", form).filter((el) => el.name === name);
    const lineNames = ["fabric", "rolls", "yards", "rate"];
    const put = (el, value2) => {
      if (!el || value2 === void 0) return;
      if (el instanceof HTMLSelectElement && !Array.from(el.options).some((o) => o.value === value2)) return;
      el.value = value2;
      el.dispatchEvent(new Event("input", { bubbles: true }));
      el.dispatchEvent(new Event("change", { bubbles: true }));
    };
    for (const name of names.filter((n) => !lineNames.includes(n) && n !== "paid" && n !== "discount")) {
      fields(name).forEach((el, i) => put(el, (values.get(name) || [])[i]));
    }
    const lines = fields("fabric").length;
    for (let i = 0; i < lines; i++) {
      for (const name of lineNames) put(fields(name)[i], (values.get(name) || [])[i]);
    }
    for (const name of ["discount", "paid"]) put(fields(name)[0], (values.get(name) || [])[0]);
  }
  function heldTime(iso) {
    const at = new Date(iso);
    if (Number.isNaN(at.getTime())) return "";
    const time = at.toLocaleTimeString("bn-BD", { hour: "numeric", minute: "2-digit" });
    return at.toDateString() === (/* @__PURE__ */ new Date()).toDateString() ? time : `${at.toLocaleDateString("bn-BD")} ${time}`;
  }
  function heldRow(h) {
    const items = h.items.map((i) => `${esc(i.fabric)} × ${yard(i.yards)}`).join(", ");
    return `<tr><td>${esc(h.customer)}</td><td class="counter-items">${items}</td><td><b>${money(h.total)}</b></td><td>${esc(heldTime(h.heldAt))}</td><td class="counter-acts"><button type="button" class="primary" data-reopen-held="${esc(h.id)}">আবার খুলুন</button> <button type="button" class="danger" data-drop-held="${esc(h.id)}" aria-label="রেখে দেওয়া বিল বাতিল: ${esc(h.customer)}">বাতিল</button></td></tr>`;
  }
  function heldBillsSection(reopen) {
    const list = state().heldBills.filter((h) => h && Array.isArray(h.items));
    if (!list.length) return { html: "", bind: () => {
    } };
    const html = `<section class="card held-bills" aria-labelledby="heldBillsHead"><h3 id="heldBillsHead">রেখে দেওয়া বিল (${numText(list.length)})</h3><div class="tablewrap"><table><thead><tr><th>ক্রেতা</th><th>পণ্য</th><th>মোট</th><th>সময়</th><th></th></tr></thead><tbody>${list.map(heldRow).join("")}</tbody></table></div></section>`;
    const bind = (root) => {
      bindRowButtons(root, "reopen-held", (id) => {
        const held = state().heldBills.find((h) => h && h.id === id);
        if (held) reopen(held);
      });
      bindRowButtons(root, "drop-held", (id) => {
        if (!confirm("রেখে দেওয়া বিলটি বাতিল করবেন?")) return;
        commitAndShow(() => dropHeldBill(id), "রেখে দেওয়া বিল বাতিল হয়েছে");
      });
    };
    return { html, bind };
  }

  // client/src/model/codes.js
  function codeKey(text2) {
    return latinDigits(String(text2 ?? "").trim()).toLowerCase();
  }
  function productWithCode(products, text2) {
    const key = codeKey(text2);
    if (!key) return null;
    const found = choosable(products).filter((p) => p.code !== void 0 && p.code !== null && codeKey(p.code) === key);
    return found.length === 1 ? found[0] : null;
  }

  // client/src/ui/product-filter.js
  function addChoiceFilter(select, label, describe, onCode) {
    if (!select) return;
    const all = Array.from(select.options);
    const texts = all.map((o) => latinDigits(`${o.text}
${describe(o.value) || ""}`.toLowerCase()));
    const input2 = document.createElement("input");
    input2.type = "search";
    input2.className = "choicefilter";
    input2.placeholder = "খুঁজুন…";
    input2.autocomplete = "off";
    input2.setAttribute("aria-label", label);
    input2.setAttribute("aria-controls", select.id);
    select.before(input2);
    let held = select.value;
    let typed = "";
    input2.oninput = () => {
      if (!typed) held = select.value;
      typed = input2.value;
      const words = latinDigits(input2.value.toLowerCase()).split(/\s+/).filter(Boolean);
      const before = select.value;
      const keep = words.length ? all.filter((o, i) => words.every((word) => texts[i].includes(word))) : all;
      select.replaceChildren(...keep);
      if (!words.length && keep.some((o) => o.value === before)) select.value = before;
      else if (keep.length) select.value = keep[0].value;
      if (select.value !== before) select.dispatchEvent(new Event("change", { bubbles: true }));
    };
    input2.onkeydown = (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      const scanned = onCode ? productWithCode(state().fabrics, input2.value) : null;
      if (scanned) {
        input2.value = "";
        input2.oninput();
        if (select.value !== held && Array.from(select.options).some((o) => o.value === held)) {
          select.value = held;
          select.dispatchEvent(new Event("change", { bubbles: true }));
        }
        onCode(scanned, select);
        input2.focus();
        return;
      }
      if (!select.options.length) return;
      const next = nextField(select);
      next.focus();
      if (next instanceof HTMLInputElement && typeof next.select === "function") next.select();
    };
  }
  function nextField(select) {
    const form = select.form;
    const fields = Array.from(form.querySelectorAll('input:not([type="hidden"]), select, textarea')).filter((el) => !el.disabled && el.getClientRects().length > 0);
    const next = fields[fields.indexOf(select) + 1];
    return next || form.querySelector('[type="submit"]') || select;
  }
  var PRODUCT_FILTER = "নাম, ব্র্যান্ড বা কোড দিয়ে খুঁজুন";
  function addTradeFilters(partyKey, onCode) {
    const body = $("#modalBody");
    const products = /* @__PURE__ */ new Map();
    for (const f of state().fabrics) {
      if (!f) continue;
      const text2 = [f.code, f.name, f.color, f.category].filter((v) => v !== void 0 && v !== null).join("\n");
      products.set(String(f.id), text2);
      products.set(productChoice(f), text2);
    }
    addChoiceFilter($('select[name="fabric"]', body), PRODUCT_FILTER, (value2) => products.get(value2), onCode);
    const parties = /* @__PURE__ */ new Map();
    for (const p of state()[partyKey]) {
      if (!p) continue;
      const text2 = [p.name, p.phone].filter((v) => v !== void 0 && v !== null).join("\n");
      parties.set(String(p.id), text2);
      parties.set(String(p.name), text2);
    }
    const field2 = partyKey === "customers" ? "customer" : "supplier";
    addChoiceFilter($(`select[name="${field2}"]`, body), "নাম বা ফোন দিয়ে খুঁজুন", (value2) => parties.get(value2));
  }

  // client/src/ui/bill-preset.js
  function set(el, value2, event) {
    if (!el || value2 === void 0 || value2 === null) return;
    el.value = String(value2);
    el.dispatchEvent(new Event(event, { bubbles: true }));
  }
  function fillBill2(form, partyField, preset) {
    set($(`select[name="${partyField}"]`, form), preset.party, "change");
    preset.lines.forEach((line, i) => {
      if (i > 0) $("[data-add-item]", form).click();
      const rows = $$("[data-item]", form);
      const root = i === 0 ? $(".formgrid", form) : rows[rows.length - 1];
      set($('select[name="fabric"]', root), line.productId, "change");
      if (line.unit !== void 0) set($('select[name="unit"]', root), line.unit, "change");
      if (line.boxes !== void 0) set($('[name="rolls"]', root), line.boxes, "input");
      set($('[name="yards"]', root), line.quantity, "input");
    });
  }

  // client/src/ui/unit-choice.js
  function unitChoice() {
    return '<div class="field unit-choice hidden"><select name="unit" aria-label="একক"><option value="">ইউনিট</option></select></div>';
  }
  function lineRate(product, perUnit, unit) {
    return toPaisa(rateInUnit(product, perUnit, unit));
  }
  function bindUnitChoice(productSelect, select, rate, { byPack, boxes, productOf, ownRate }) {
    const box = select.closest(".field");
    let unit = select.value;
    const fill = () => {
      const product2 = productOf(productSelect.value);
      const packs = Boolean(product2) && hasPacks(product2);
      select.innerHTML = packs ? `<option value="">${esc(unitName(product2))}</option><option value="${IN_PACKS}">${esc(packName(product2))}</option>` : `<option value="">${esc(unitName(product2))}</option>`;
      select.value = packs && byPack ? IN_PACKS : "";
      unit = select.value;
      box.classList.toggle("hidden", !packs);
      if (boxes) boxes.closest(".field").classList.toggle("hidden", packs);
    };
    productSelect.addEventListener("change", fill);
    select.addEventListener("change", () => {
      const product2 = productOf(productSelect.value);
      if (product2 && rate.value !== "") {
        const perUnit = rateOfUnit(product2, rate.value, unit);
        rate.value = String(toPaisa(rateInUnit(product2, perUnit, select.value)));
      }
      unit = select.value;
      rate.dispatchEvent(new Event("input", { bubbles: true }));
    });
    fill();
    const product = productOf(productSelect.value);
    if (product && select.value === IN_PACKS) rate.value = String(lineRate(product, ownRate(product), IN_PACKS));
  }

  // client/src/pages/trade-form.js
  function tradeInvoiceCell(invoice) {
    return `<td class="mono" style="color:#fdba74">${esc(invoice)}</td>`;
  }
  function tradeForm(type, start) {
    const trade = TRADES[type];
    const parties = choosable(state()[trade.parties]).map((p) => [choiceValue(p, p.name), p.name]);
    const products = productOptions();
    if (!parties.length || !products.length) {
      toast(trade.needs, true);
      return;
    }
    const first = productByChoice(products[0][0]) || {};
    let recorded = null;
    modal(
      trade.title,
      field("তারিখ", "date", today(), "date") + selectField(trade.partyLabel, trade.party, parties, (parties[0] || [])[0]) + selectField("পণ্য", "fabric", products, (products[0] || [])[0]) + (trade.boxes ? field("বক্স", "rolls", 0, "number") : "") + field("ইউনিট", "yards", 0, "number") + unitChoice() + field("দর/ইউনিট", "rate", first[trade.rateKey], "number", "", RATE_LINE) + billFields() + field(trade.paidLabel, "paid", 0, "number") + accountFields("পরিশোধের অ্যাকাউন্ট") + secondAccountFields() + BILL_TOTAL + (trade.offersInvoice ? COUNTER_BUTTONS : ""),
      (data) => {
        recorded = recordTrade(type, data);
        if (trade.offersInvoice && start) dropHeldBill(start.id);
      },
      trade.offersInvoice ? () => offerPrint(recorded) : void 0,
      { ask: (data) => confirmFarRates(data, type) }
    );
    const form = $("#modalForm");
    const rates = lineRates(form, type);
    const scan = (product, select) => scanIntoBill(form, product, select);
    const firstProduct = $('select[name="fabric"]', form);
    const unit = bindLineUnit(form, firstProduct, type, rates);
    followProductRate(firstProduct, $('[name="rate"]', form), rates, unit);
    bindRateLine(firstProduct, $('[name="rate"]', form), $(".rate-line", form), rates, unit);
    addTradeFilters(trade.parties, scan);
    bindBill(form, type, rates, scan);
    bindAccountFields(form);
    if (trade.offersInvoice) {
      followCustomer(form);
      bindCounterButtons(form, start);
      if (start) fillBill(form, start.entries);
    } else if (start) fillBill2(form, trade.party, start);
  }
  function saleForm(held) {
    tradeForm("sale", held);
  }
  function purchaseForm(preset) {
    tradeForm("purchase", preset);
  }
  function lineRates(form, type) {
    if (type !== "sale") return { own: (p) => toPaisa(p.buyRate), name: () => "ক্রয় দর" };
    const customer = () => chosenRecord("customers", form.elements.customer.value, (c) => c.name);
    return {
      own: (p) => saleRateFor(p, customer()),
      name: (p) => tierOf(p, customer()) ? `${tierOf(p, customer())} দর` : "বিক্রয় দর"
    };
  }
  function ownInUnit(rates, product, unit) {
    return lineRate(product, rates.own(product), unit);
  }
  function followCustomer(form) {
    const follow = () => {
      for (const select of $$('select[name="fabric"]', form)) select.dispatchEvent(new Event("change", { bubbles: true }));
    };
    form.elements.customer.addEventListener("change", follow);
    follow();
  }
  function followProductRate(select, rate, rates, unit) {
    rate.addEventListener("input", () => {
      const product = productByChoice(select.value);
      const own = rate.value !== "" && product && toPaisa(rate.value) === ownInUnit(rates, product, unit());
      if (own) delete rate.dataset.typed;
      else rate.dataset.typed = "1";
    });
    select.addEventListener("change", () => {
      const product = productByChoice(select.value);
      if (product && !rate.dataset.typed) rate.value = String(ownInUnit(rates, product, unit()));
    });
  }
  function bindLineUnit(line, select, kind, rates) {
    const choice = $('select[name="unit"]', line);
    bindUnitChoice(select, choice, $('[name="rate"]', line), {
      byPack: !TRADES[kind].takesStock,
      boxes: $('[name="rolls"]', line),
      productOf: productByChoice,
      ownRate: rates.own
    });
    return () => choice.value;
  }
  function confirmFarRates(data, type) {
    const rateKey = TRADES[type].rateKey;
    let items;
    try {
      ({ items } = checkedTrade(type, data));
    } catch {
      return true;
    }
    const customer = type === "sale" ? chosenRecord("customers", data.get("customer"), (c) => c.name) : null;
    const far = farRateItems(items, rateKey, customer);
    if (!far.length) return true;
    const own = (p) => {
      const tier = type === "sale" ? tierOf(p, customer) : "";
      return tier ? `${tier} দর ${money(saleRateFor(p, customer))}` : `${type === "sale" ? "পণ্যের বিক্রয় দর" : "পণ্যের ক্রয় দর"} ${money(p[rateKey])}`;
    };
    const lines = far.map((i) => `${productChoice(i.product)}: লেখা দর ${money(i.rate)}, ${own(i.product)}`);
    return confirm(`${lines.join("\n")}
দর পণ্যের নিজের দর থেকে অনেক আলাদা। এই দরেই সংরক্ষণ করবেন?`);
  }
  var RATE_LINE = '<div class="rate-line" role="status"></div>';
  function bindRateLine(select, rate, line, rates, unit) {
    const show = () => {
      const product = productByChoice(select.value);
      if (!product) {
        line.innerHTML = "";
        return;
      }
      const own = ownInUnit(rates, product, unit());
      const differs = rate.value === "" || toPaisa(rate.value) !== own;
      const per = hasUnits(product) ? `/${esc(unit() === IN_PACKS ? packName(product) : unitName(product))}` : "";
      line.classList.toggle("differs", differs);
      line.innerHTML = `${rates.name(product)} ${money(own)}${per} • স্টক ${esc(stockText(product))} <button type="button" class="linkbtn">এই দর নিন</button>` + (differs ? '<span class="rate-differs">লেখা দর পণ্যের দর থেকে আলাদা</span>' : "");
      $("button", line).onclick = () => {
        rate.value = String(own);
        rate.dispatchEvent(new Event("input", { bubbles: true }));
      };
    };
    select.addEventListener("change", show);
    rate.addEventListener("input", show);
    show();
  }
  function offerPrint(id) {
    const sale = recordWithId("sales", id);
    if (!sale) return;
    $("#printOfferText").textContent = `বিক্রয় সংরক্ষণ হয়েছে: ${sale.invoice}`;
    $("#printOfferBtn").onclick = () => {
      hidePrintOffer();
      printInvoice(id);
    };
    $("#printOffer").classList.remove("hidden");
    $("#printOfferBtn").focus();
  }
  function hidePrintOffer() {
    $("#printOffer").classList.add("hidden");
  }
  function billFields() {
    return '<div class="items full" data-items></div><div class="full"><button type="button" class="secondary" data-add-item title="আরও পণ্য (Alt+A)" aria-keyshortcuts="Alt+A">+ আরও পণ্য</button></div>' + field("ছাড় (পুরো বিলে, টাকা)", "discount", 0, "number");
  }
  var BILL_TOTAL = '<div class="bill-total notice full" role="status"></div>';
  function itemRow(kind) {
    const products = productOptions();
    const first = products.length && productByChoice(products[0][0]) || {};
    return '<div class="item-row full" data-item><div class="formgrid">' + selectField("পণ্য", "fabric", products, (products[0] || [])[0]) + (TRADES[kind].boxes ? field("বক্স", "rolls", 0, "number") : "") + field("ইউনিট", "yards", 0, "number") + unitChoice() + field("দর/ইউনিট", "rate", first[TRADES[kind].rateKey], "number", "", RATE_LINE) + '</div><div class="item-foot"><span class="item-amount"></span><button type="button" class="danger" data-remove-item>বাদ দিন</button></div></div>';
  }
  function bindBill(form, kind, rates, scan) {
    const rows = $("[data-items]", form);
    const showTotal = () => {
      const data = new FormData(form);
      const items = formItems(data, kind);
      const amounts = items.map((i) => i.amount);
      const discount = toPaisa(data.get("discount"));
      const bill = splitBill(amounts, discount, toPaisa(data.get("paid")) + secondPaid(data));
      const total = sum(bill, (b) => b.total);
      $$("[data-item]", rows).forEach((row4, i) => {
        $(".item-amount", row4).textContent = `মূল্য ${money(amounts[i + 1])}`;
      });
      $(".bill-total", form).textContent = (discount ? `উপমোট ${money(sum(amounts, (a) => a))} • ছাড় ${money(discount)} • ` : "") + `মোট ${money(total)} • বাকি ${money(sum(bill, (b) => b.due))}`;
    };
    const renumber = () => {
      $$("[data-item]", rows).forEach((row4, i) => {
        for (const label of $$("label", row4)) {
          if (!label.dataset.text) label.dataset.text = label.textContent;
          label.textContent = `${label.dataset.text} ${numText(i + 2)}`;
        }
        $("[data-remove-item]", row4).setAttribute("aria-label", `পণ্য ${numText(i + 2)} বাদ দিন`);
        $(".choicefilter", row4).setAttribute("aria-label", `${PRODUCT_FILTER} ${numText(i + 2)}`);
      });
    };
    $("[data-add-item]", form).onclick = () => {
      rows.insertAdjacentHTML("beforeend", itemRow(kind));
      const row4 = rows.lastElementChild;
      const select = $("select", row4);
      const rate = $('[name="rate"]', row4);
      const unit = bindLineUnit(row4, select, kind, rates);
      followProductRate(select, rate, rates, unit);
      bindRateLine(select, rate, $(".rate-line", row4), rates, unit);
      addChoiceFilter(select, PRODUCT_FILTER, (value2) => {
        const f = productByChoice(value2);
        return f ? [f.code, f.name, f.color, f.category].filter((v) => v !== void 0 && v !== null).join("\n") : "";
      }, scan);
      select.dispatchEvent(new Event("change", { bubbles: true }));
      $("[data-remove-item]", row4).onclick = () => {
        row4.remove();
        renumber();
        showTotal();
      };
      renumber();
      showTotal();
      $(".choicefilter", row4).focus();
    };
    const body = $("#modalBody .formgrid");
    body.addEventListener("keydown", (event) => {
      if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === "KeyA") {
        event.preventDefault();
        $("[data-add-item]", form).click();
      }
    });
    body.addEventListener("input", showTotal);
    body.addEventListener("change", showTotal);
    showTotal();
  }

  // client/src/pages/dashboard.js
  var drawn = null;
  function renderDashboard(el) {
    setActions('<button class="primary" type="button" data-act="sale">+ বিক্রয়</button><button class="secondary" type="button" data-act="purchase">+ ক্রয়</button>');
    bindTopActions();
    const f = shopFigures();
    const todays = todaysSales();
    const openStores = state().godowns.filter((g) => g.status === STORE_OPEN).length;
    const owingCustomers = state().customers.filter((c) => num(c.due) > 0).length;
    const owedSuppliers = state().suppliers.filter((s) => num(s.due) > 0).length;
    const storeLines = state().godowns.map((g) => reportLine(esc(g.name), yard(sum(state().fabrics.filter((p) => p.godown === g.name), (p) => p.yards)))).join("");
    const low = state().fabrics.filter((p) => !isArchived(p) && isLowStock(p));
    const alerts = low.length ? low.map((p) => `<div class="notice" style="margin-bottom:6px">⚠️ ${esc(p.name)} (${esc(p.color)}) — ${lowStockText(p)}</div>`).join("") : '<div class="empty">কোন Low Stock নেই</div>';
    const html = '<div class="grid g4">' + stat("আজকের বিক্রয়", money(todays.total), `${todays.bills}টি চালান`, "var(--gold)") + stat("মোট শাখা/গুদাম", `${numText(state().godowns.length)} টি`, `${openStores}টি চালু`) + stat("মোট পণ্য", yard(f.units), roll(f.boxes), "var(--pink)") + stat("পার্টির বাকি", money(f.customerDues), `${owingCustomers} জন`, "var(--gold)") + '</div><div class="grid g4" style="margin-top:10px">' + stat("মোট বিক্রয়", money(f.salesTotal), "সব চালান") + stat("মোট ক্রয়", money(f.purchasesTotal), "সব ক্রয়", "var(--pink)") + stat("আনুমানিক মার্জিন", money(f.margin), "মোট বিক্রয় − মোট ক্রয় − মোট খরচ (লাভ নয়)", "var(--green)", "profit") + stat("সাপ্লায়ার বাকি", money(f.supplierDues), `${owedSuppliers} জন`, "var(--gold)") + '</div><div class="grid g2" style="margin-top:10px">' + reportCard("শাখা/গুদাম অনুযায়ী স্টক", storeLines + dashboardAdjustment()) + reportCard("স্টক সতর্কতা", alerts) + "</div>";
    if (drawn && el.firstElementChild === drawn) patchHtml(el, html);
    else el.innerHTML = html;
    drawn = el.firstElementChild;
  }
  function dashboardAdjustment() {
    const doc = state();
    const closed = carriedTotals(doc).adjustments;
    if (!doc.stockCounts.length && !closed) return "";
    const amount = stockAdjustments(doc) + closed;
    return `<div data-needs="profit">${reportLine("স্টক সমন্বয় (গণনার পার্থক্য, ক্রয়মূল্যে)", money(amount), amount < 0 ? "var(--red)" : "var(--green)")}</div>`;
  }
  function lowStockText(p) {
    return hasUnits(p) ? esc(stockText(p)) : roll(p.rolls);
  }
  function bindTopActions() {
    const sale = $('[data-act="sale"]');
    const purchase = $('[data-act="purchase"]');
    if (sale) sale.onclick = () => saleForm();
    if (purchase) purchase.onclick = () => purchaseForm();
  }
  var dashboardPage = { id: "dashboard", icon: "⌂", bn: "ড্যাশবোর্ড", en: "Dashboard", render: renderDashboard };

  // client/src/pages/expenses.js
  var EXPENSE_CATEGORIES = ["পরিবহন", "কর্মচারী", "দোকান ভাড়া", "গুদাম ভাড়া", "বিদ্যুৎ", "মেরামত", "প্যাকেজিং", "অন্যান্য"];
  function renderExpenses(el) {
    setActions('<button id="addExpense" class="primary" type="button">+ খরচ যোগ</button>');
    const cards = Array.from(expenseTotals(), ([category, total]) => stat(esc(category), money(total), "মোট খরচ", "var(--red)")).join("");
    const row4 = (e) => `<tr><td>${esc(fmtDate(e.date))}</td><td>${esc(e.category)}</td><td><b>${esc(e.title)}</b></td><td style="color:var(--red)">${money(e.amount)}</td>${accountCell(e)}<td>${esc(e.note)}</td><td><button class="secondary" type="button" data-edit-expense="${esc(e.id)}">সম্পাদনা</button> <button class="danger" type="button" data-del-expense="${esc(e.id)}">মুছুন</button></td></tr>`;
    drawList(el, "expenses", {
      before: `<div class="grid g3" style="margin-bottom:10px">${cards}</div>`,
      heads: ["তারিখ", "ক্যাটাগরি", "বিবরণ", "পরিমাণ", "অ্যাকাউন্ট", "নোট", "অ্যাকশন"],
      row: row4,
      bind: (root) => {
        bindRowButtons(root, "edit-expense", (id) => expenseForm(id));
        bindRowButtons(root, "del-expense", (id) => del("expenses", id));
      }
    });
    $("#addExpense").onclick = () => expenseForm();
  }
  function expenseForm(id) {
    ledgerRecordForm(
      "expenses",
      "E",
      id,
      ["খরচ যোগ", "খরচ সম্পাদনা"],
      { date: today(), category: EXPENSE_CATEGORIES[0], title: "", amount: 0, note: "" },
      (e) => field("তারিখ", "date", e.date, "date") + selectField("ক্যাটাগরি", "category", EXPENSE_CATEGORIES, e.category) + field("বিবরণ", "title", e.title, "text", "full") + field("পরিমাণ", "amount", e.amount, "number") + accountFields("যে অ্যাকাউন্ট থেকে", e) + field("নোট", "note", e.note, "text", "full"),
      (data) => ({
        date: data.get("date"),
        category: data.get("category"),
        title: data.get("title"),
        amount: num(data.get("amount")),
        note: data.get("note"),
        accountId: void 0,
        trxId: void 0,
        sender: void 0,
        ...paidFrom(state(), data, "", id)
      })
    );
    bindAccountFields($("#modalBody"));
  }
  var expensesPage = { id: "expenses", icon: "▥", bn: "খরচ হিসাব", en: "Expenses", render: renderExpenses };

  // client/src/model/import-export.js
  var import_papaparse = __toESM(require_papaparse_min(), 1);

  // client/src/model/import-fields.js
  var IMPORT_KINDS = {
    products: {
      list: "fabrics",
      bn: "পণ্য",
      file: "products",
      fields: [
        { key: "code", bn: "কোড", read: "text", also: ["code", "product code", "item code", "sku", "barcode", "পণ্যের কোড", "বারকোড"] },
        { key: "name", bn: "পণ্যের নাম", read: "text", required: true, also: ["name", "product", "product name", "item", "item name", "পণ্য", "নাম", "মালের নাম"] },
        { key: "category", bn: "ক্যাটাগরি", read: "text", also: ["category", "group", "ধরন", "ধরণ", "শ্রেণি", "শ্রেণী"] },
        { key: "brand", bn: "ব্র্যান্ড", read: "text", also: ["brand", "make", "company", "কোম্পানি", "ব্রান্ড"] },
        { key: "store", bn: "শাখা/গুদাম", read: "text", also: ["store", "godown", "warehouse", "branch", "location", "গুদাম", "শাখা", "দোকান"] },
        { key: "rolls", bn: "বক্স", read: "count", also: ["box", "boxes", "carton", "cartons", "ctn", "বাক্স", "কার্টন"] },
        { key: "yards", bn: "ইউনিট", read: "count", also: ["unit", "units", "stock", "qty", "quantity", "pcs", "মোট ইউনিট", "স্টক", "পরিমাণ", "মজুত"] },
        { key: "buyRate", bn: "ক্রয় দর", read: "amount", also: ["buy rate", "buying rate", "purchase rate", "purchase price", "buy price", "cost", "cost price", "ক্রয় মূল্য", "কেনা দর", "ক্রয়মূল্য", "ক্রয় দর/ইউনিট"] },
        { key: "saleRate", bn: "বিক্রয় দর", read: "amount", also: ["sale rate", "sell rate", "selling rate", "sale price", "sell price", "selling price", "price", "mrp", "rate", "বিক্রয় মূল্য", "বিক্রি দর", "বিক্রয়মূল্য", "বিক্রয় দর/ইউনিট", "দর"] }
      ]
    },
    customers: {
      list: "customers",
      bn: "ক্রেতা",
      file: "customers",
      fields: [
        { key: "name", bn: "নাম", read: "text", required: true, also: ["name", "customer", "customer name", "party", "ক্রেতা", "ক্রেতার নাম", "কাস্টমার"] },
        { key: "phone", bn: "ফোন", read: "text", also: ["phone", "mobile", "cell", "contact", "phone no", "mobile no", "মোবাইল", "ফোন নম্বর", "মোবাইল নম্বর"] },
        { key: "type", bn: "ধরণ", read: "text", also: ["type", "customer type", "ধরন", "ক্রেতার ধরণ"] },
        { key: "due", bn: "আগের বাকি", read: "amount", also: ["due", "opening due", "balance", "opening balance", "receivable", "বাকি", "পাওনা", "জের", "আগের জের", "বকেয়া"] },
        { key: "dueDate", bn: "বাকির তারিখ", read: "day", also: ["date", "due date", "due since", "opening date", "since", "তারিখ", "যেদিন থেকে"] }
      ]
    },
    suppliers: {
      list: "suppliers",
      bn: "সাপ্লায়ার",
      file: "suppliers",
      fields: [
        { key: "name", bn: "নাম", read: "text", required: true, also: ["name", "supplier", "supplier name", "party", "vendor", "সাপ্লায়ার", "সাপ্লায়ারের নাম", "সরবরাহকারী"] },
        { key: "phone", bn: "ফোন", read: "text", also: ["phone", "mobile", "cell", "contact", "phone no", "mobile no", "মোবাইল", "ফোন নম্বর", "মোবাইল নম্বর"] },
        { key: "address", bn: "ঠিকানা", read: "text", also: ["address", "location", "area"] },
        { key: "due", bn: "আগের বাকি", read: "amount", also: ["due", "opening due", "balance", "opening balance", "payable", "বাকি", "দেনা", "জের", "আগের জের", "বকেয়া"] },
        { key: "dueDate", bn: "বাকির তারিখ", read: "day", also: ["date", "due date", "due since", "opening date", "since", "তারিখ", "যেদিন থেকে"] }
      ]
    },
    stores: {
      list: "godowns",
      bn: "শাখা/গুদাম",
      file: "stores",
      fields: [
        { key: "name", bn: "শাখা/গুদামের নাম", read: "text", required: true, also: ["name", "store", "store name", "godown", "warehouse", "branch", "নাম", "গুদাম", "শাখা"] },
        { key: "location", bn: "ঠিকানা", read: "text", also: ["address", "location", "area"] },
        { key: "manager", bn: "ম্যানেজার", read: "text", also: ["manager", "in charge", "দায়িত্বে"] },
        { key: "capacity", bn: "ধারণক্ষমতা", read: "count", also: ["capacity", "ধারণক্ষমতা (বক্স)", "ধারণ ক্ষমতা"] }
      ]
    }
  };
  var UPDATE_LABEL = {
    products: "আগের পণ্য হালনাগাদ করুন",
    customers: "আগের ক্রেতা হালনাগাদ করুন",
    suppliers: "আগের সাপ্লায়ার হালনাগাদ করুন",
    stores: "আগের শাখা/গুদাম হালনাগাদ করুন"
  };
  function headingKey(text2) {
    return String(text2 ?? "").replace(/^\uFEFF/, "").toLowerCase().normalize("NFC").replace(/[\s._\-()[\]:/\\*#'"]+/g, "");
  }
  var HEADING_KEYS = new Map(Object.entries(IMPORT_KINDS).map(([kind, { fields }]) => {
    const keys = /* @__PURE__ */ new Map();
    for (const f of fields) for (const text2 of [f.bn, f.key, ...f.also]) if (!keys.has(headingKey(text2))) keys.set(headingKey(text2), f.key);
    return [kind, keys];
  }));
  function fieldOfHeading(kind, heading) {
    return HEADING_KEYS.get(kind).get(headingKey(heading)) || "";
  }
  function matchHeadings(kind, headings) {
    const taken = /* @__PURE__ */ new Set();
    return headings.map((h) => {
      const key = fieldOfHeading(kind, h);
      if (!key || taken.has(key)) return "";
      taken.add(key);
      return key;
    });
  }
  function fieldOf(kind, key) {
    return IMPORT_KINDS[kind].fields.find((f) => f.key === key);
  }

  // client/src/model/import-export.js
  function sheetDay(day) {
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(day || ""));
    return m ? `${m[3]}/${m[2]}/${m[1]}` : "";
  }
  var VALUES = {
    products: (f) => ({ code: f.code, name: f.name, category: f.category, brand: f.color, store: f.godown, rolls: f.rolls, yards: f.yards, buyRate: f.buyRate, saleRate: f.saleRate }),
    customers: (c, since) => ({ name: c.name, phone: c.phone, type: c.type, due: c.due, dueDate: sheetDay(since.get(c.id)) }),
    suppliers: (s) => ({ name: s.name, phone: s.phone, address: s.address, due: s.due }),
    stores: (g) => ({ name: g.name, location: g.location, manager: g.manager, capacity: g.capacity })
  };
  function cell(value2) {
    return value2 === void 0 || value2 === null ? "" : String(value2);
  }
  function sheet(rows) {
    return `\uFEFF${import_papaparse.default.unparse(rows, { newline: "\r\n" })}\r
`;
  }
  function templateText(kind) {
    return sheet([IMPORT_KINDS[kind].fields.map((f) => f.bn)]);
  }
  function exportText(kind, doc, since = /* @__PURE__ */ new Map()) {
    const { list, fields } = IMPORT_KINDS[kind];
    const rows = (doc[list] || []).filter((r) => r && !isArchived(r)).map((r) => {
      const values = VALUES[kind](r, since);
      return fields.map((f) => cell(values[f.key]));
    });
    return sheet([fields.map((f) => f.bn), ...rows]);
  }
  function sheetName(kind, template) {
    return `hardware-shop-${IMPORT_KINDS[kind].file}${template ? "-template" : ""}.csv`;
  }

  // client/src/model/import-read.js
  var import_papaparse2 = __toESM(require_papaparse_min(), 1);
  var NOT_UTF8 = 'ফাইলটি UTF-8 নয়। Excel-এ "Save As" থেকে "CSV UTF-8 (Comma delimited)" বেছে আবার সংরক্ষণ করে দিন';
  function decodeBytes(buffer) {
    const bytes = buffer instanceof Uint8Array ? buffer : new Uint8Array(buffer);
    if (bytes[0] === 255 && bytes[1] === 254) return { text: new TextDecoder("utf-16le").decode(bytes.subarray(2)) };
    if (bytes[0] === 254 && bytes[1] === 255) return { text: new TextDecoder("utf-16be").decode(bytes.subarray(2)) };
    try {
      return { text: new TextDecoder("utf-8", { fatal: true }).decode(bytes).replace(/^\uFEFF/, "") };
    } catch (e) {
      return { error: NOT_UTF8 };
    }
  }
  function readTable(text2) {
    const clean = String(text2 ?? "").replace(/^\uFEFF/, "");
    if (!clean.trim()) return { error: "ফাইল বা লেখায় কোনো সারি নেই" };
    const parsed = import_papaparse2.default.parse(clean, { delimitersToGuess: ["	", ";", ","], skipEmptyLines: "greedy" });
    const lines = parsed.data.filter((row4) => Array.isArray(row4) && row4.some((c) => String(c).trim() !== ""));
    if (!lines.length) return { error: "ফাইল বা লেখায় কোনো সারি নেই" };
    const headings = lines[0].map((h) => String(h).trim());
    const width = headings.length;
    const rows = lines.slice(1).map((row4) => Array.from({ length: width }, (_, i) => String(row4[i] ?? "").trim()));
    return { headings, rows };
  }

  // client/src/model/import-values.js
  function readNumber(text2, empty = 0) {
    let t = latinDigits(String(text2 ?? "")).replace(/[\s\u00a0]+/g, "");
    t = t.replace(/^(৳|tk\.?|taka)/i, "").replace(/(৳|tk\.?|taka|\/-)$/i, "");
    if (t === "") return empty;
    if (!/^[-+]?(\d+(,\d+)*)?(\.\d+)?$/.test(t) || !/\d/.test(t)) return NaN;
    return Number(t.replace(/,/g, ""));
  }
  var pad = (n) => String(n).padStart(2, "0");
  function readDay(text2) {
    const t = latinDigits(String(text2 ?? "")).trim();
    let m = /^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})$/.exec(t);
    let y;
    let mo;
    let d;
    if (m) [, y, mo, d] = m.map(Number);
    else {
      m = /^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4})$/.exec(t);
      if (!m) return null;
      [, d, mo, y] = m.map(Number);
    }
    if (mo < 1 || mo > 12 || d < 1) return null;
    const last = new Date(Date.UTC(y, mo, 0)).getUTCDate();
    if (d > last) return null;
    return `${y}-${pad(mo)}-${pad(d)}`;
  }

  // client/src/model/import-rows.js
  var DEFAULT_CUSTOMER_TYPE = "খুচরা ক্রেতা";
  var NEW_STORE_STATUS = "চালু";
  var UPDATED = {
    products: ["rolls", "yards", "buyRate", "saleRate"],
    customers: ["phone", "type"],
    suppliers: ["phone", "address"],
    stores: ["location", "manager", "capacity"]
  };
  var WHO = { products: "পণ্য", customers: "ক্রেতা", suppliers: "সাপ্লায়ার", stores: "শাখা/গুদাম" };
  var WHOSE = { customers: "ক্রেতার", suppliers: "সাপ্লায়ারের" };
  function productKey(code, name, brand, store) {
    return code ? `code:${code}` : `name:${JSON.stringify([name, brand, store])}`;
  }
  function ownRecords(kind, doc) {
    const keys = /* @__PURE__ */ new Map();
    for (const r of doc[IMPORT_KINDS[kind].list] || []) {
      if (!r) continue;
      const key = kind === "products" ? productKey(String(r.code ?? "").trim(), String(r.name ?? "").trim(), String(r.color ?? "").trim(), String(r.godown ?? "").trim()) : `name:${String(r.name ?? "").trim()}`;
      if (!keys.has(key)) keys.set(key, r);
    }
    return keys;
  }
  function readCell(field2, text2) {
    if (field2.read === "text") return { value: text2 };
    if (field2.read === "day") {
      if (!text2) return { value: "" };
      const day = readDay(text2);
      return day ? { value: day } : { problem: "তারিখ ভুল: দিন/মাস/বছর লিখুন, যেমন ৩১/১২/২০২৫" };
    }
    const n = readNumber(text2, NaN);
    if (!text2) return { value: void 0 };
    if (Number.isNaN(n)) return { problem: `"${text2}" সংখ্যা নয়` };
    if (n < 0) return { problem: "শূন্যের কম হতে পারে না" };
    return { value: n };
  }
  function mappingProblem(kind, mapping) {
    const missing = IMPORT_KINDS[kind].fields.filter((f) => f.required && !mapping.includes(f.key));
    return missing.length ? `"${missing.map((f) => f.bn).join('", "')}" কোন কলামে আছে তা বেছে দিন` : "";
  }
  function checkImport(kind, table, mapping, doc, { update = false, day }) {
    const fields = mapping.map((key) => key ? fieldOf(kind, key) : null);
    const own = ownRecords(kind, doc);
    const stores = new Set((doc.godowns || []).filter(Boolean).map((g) => String(g.name ?? "").trim()));
    const newStores = /* @__PURE__ */ new Map();
    const seen = /* @__PURE__ */ new Map();
    const columnOf = (key) => mapping.indexOf(key);
    const rows = table.rows.map((cells, i) => {
      const line = i + 2;
      const values = {};
      const problems = [];
      const problem = (key2, text2, notice = false) => problems.push({ column: key2 === null ? -1 : columnOf(key2), text: text2, notice });
      fields.forEach((field2, c) => {
        if (!field2) return;
        const got = readCell(field2, cells[c]);
        if (got.problem) problems.push({ column: c, text: got.problem, notice: false });
        else if (got.value !== void 0) values[field2.key] = got.value;
      });
      const name = values.name || "";
      if (!name) problem("name", `${fieldOf(kind, "name").bn} নেই`);
      const key = kind === "products" ? productKey(values.code || "", name, values.brand || "", values.store || "") : `name:${name}`;
      let existing = null;
      if (name || values.code) {
        const by = kind === "products" && values.code ? "code" : "name";
        const what = by === "code" ? "কোড" : kind === "products" ? "নাম, ব্র্যান্ড ও গুদাম" : "নাম";
        if (seen.has(key)) problem(by, `একই ${what} এই ফাইলের ${numText(seen.get(key))} নম্বর সারিতেও আছে`);
        else seen.set(key, line);
        existing = own.get(key) || null;
        if (existing && !update) problem(by, `এই ${what}ের ${WHO[kind]} আগে থেকেই আছে ("${UPDATE_LABEL[kind]}" টিক দিলে হালনাগাদ হবে)`);
      }
      if (kind === "products" && !existing && values.store && !stores.has(values.store)) {
        problem("store", `নতুন শাখা/গুদাম "${values.store}" তৈরি হবে`, true);
        if (!newStores.has(values.store)) newStores.set(values.store, line);
      }
      if ((kind === "customers" || kind === "suppliers") && toPaisa(values.due) > 0) {
        if (existing) {
          if (toPaisa(values.due) !== toPaisa(existing.due)) problem("due", `আগের ${WHOSE[kind]} বাকি বদলাবে না (এখন ${money(existing.due)})`, true);
        } else if (!values.dueDate) {
          if (columnOf("dueDate") < 0 || !problems.some((p) => p.column === columnOf("dueDate"))) {
            problem("due", `বাকির তারিখ নেই: আজকের তারিখ (${fmtDate(day)}) ধরা হবে`, true);
          }
        } else if (values.dueDate > day) {
          problem("dueDate", "বাকির তারিখ আজকের পরে হতে পারে না");
        } else {
          try {
            checkOpenDate(doc, values.dueDate);
          } catch (e) {
            problem("dueDate", e.message);
          }
        }
      }
      return { line, cells, values, problems, error: problems.some((p) => !p.notice), existing };
    });
    return { rows, newStores: [...newStores.keys()] };
  }
  function idMaker(prefix) {
    const stem = uid(prefix);
    let n = 0;
    return () => `${stem}-${(n += 1).toString(36)}`;
  }
  function applyImport(kind, checked2, doc, { leftOut = /* @__PURE__ */ new Set(), update = false, day }) {
    const { list } = IMPORT_KINDS[kind];
    const rows = checked2.rows.filter((r) => !r.error && !leftOut.has(r.line));
    const counts2 = { added: 0, updated: 0, stores: 0, dues: 0 };
    const nextId = idMaker({ products: "F", customers: "C", suppliers: "SP", stores: "G" }[kind]);
    const added = [];
    const replaced = /* @__PURE__ */ new Map();
    const storeNames2 = new Set((doc.godowns || []).filter(Boolean).map((g) => String(g.name ?? "").trim()));
    const newStores = [];
    const openings = [];
    const nextOpening = idMaker("OD");
    for (const { values, existing } of rows) {
      if (existing) {
        if (!update) continue;
        const fresh = { ...replaced.get(existing) || existing };
        for (const k of UPDATED[kind]) if (values[k] !== void 0 && values[k] !== "") fresh[k] = values[k];
        replaced.set(existing, fresh);
        continue;
      }
      const record = newRecord(kind, values, nextId());
      if (kind === "products" && record.godown && !storeNames2.has(record.godown)) {
        storeNames2.add(record.godown);
        newStores.push({ id: uid("G"), ...storeRecord({ name: record.godown }) });
      }
      if ((kind === "customers" || kind === "suppliers") && record.due > 0) {
        openings.push({
          id: nextOpening(),
          type: kind === "customers" ? "customer" : "supplier",
          partyId: record.id,
          party: record.name,
          date: values.dueDate || day,
          amount: record.due
        });
      }
      added.push(record);
    }
    if (replaced.size) doc[list] = doc[list].map((r) => replaced.get(r) || r);
    doc[list].unshift(...added);
    if (newStores.length) doc.godowns.unshift(...newStores);
    if (openings.length) {
      if (!Array.isArray(doc.openingDues)) doc.openingDues = [];
      doc.openingDues.unshift(...openings);
    }
    Object.assign(counts2, { added: added.length, updated: replaced.size, stores: newStores.length, dues: openings.length });
    return counts2;
  }
  function storeRecord(v) {
    return { name: v.name, location: v.location || "", manager: v.manager || "", capacity: v.capacity || 0, status: NEW_STORE_STATUS };
  }
  function newRecord(kind, v, id) {
    if (kind === "products") {
      return {
        id,
        code: v.code || "",
        name: v.name,
        category: v.category || "",
        color: v.brand || "",
        colorHex: "#f97316",
        godown: v.store || "",
        rolls: v.rolls || 0,
        yards: v.yards || 0,
        buyRate: v.buyRate || 0,
        saleRate: v.saleRate || 0
      };
    }
    if (kind === "customers") {
      return { id, name: v.name, phone: v.phone || "", type: v.type || DEFAULT_CUSTOMER_TYPE, totalBuy: 0, due: toPaisa(v.due), lastBuy: "" };
    }
    if (kind === "suppliers") return { id, name: v.name, phone: v.phone || "", address: v.address || "", totalPurchase: 0, due: toPaisa(v.due) };
    return { id, ...storeRecord(v) };
  }

  // client/src/pages/import.js
  var PREVIEW_ROWS = 200;
  var view = { kind: "products", table: null, source: "", mapping: [], update: false, leftOut: /* @__PURE__ */ new Set(), error: "" };
  function forgetSheet() {
    Object.assign(view, { table: null, source: "", mapping: [], leftOut: /* @__PURE__ */ new Set(), error: "" });
  }
  function importCard() {
    return '<div id="importCard" class="card settings"><h3>ইমপোর্ট</h3><p class="muted">পণ্য, স্টক, ক্রেতা, সাপ্লায়ার, আগের বাকি আর শাখা/গুদাম একবারে Excel বা CSV ফাইল থেকে আনুন।</p><div class="actionrow"><button id="importBtn" class="primary" type="button">ইমপোর্ট</button></div></div>';
  }
  function bindImportCard(el) {
    const button = $("#importBtn", el);
    if (button) button.onclick = () => openPage("import");
  }
  function kindOptions() {
    return Object.entries(IMPORT_KINDS).map(([kind, k]) => `<option value="${kind}"${kind === view.kind ? " selected" : ""}>${k.bn}</option>`).join("");
  }
  function renderImport(el) {
    setActions('<button type="button" class="secondary" data-act="back">← সেটিংস</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("settings");
    const kind = IMPORT_KINDS[view.kind];
    el.innerHTML = `<div class="card import-source"><h3>কী আনবেন, কোথা থেকে</h3><div class="formgrid"><div class="field"><label for="importKind">কী ইমপোর্ট করবেন</label><select id="importKind">${kindOptions()}</select></div><div class="field"><label for="importFile">CSV ফাইল (UTF-8)</label><input id="importFile" type="file" accept=".csv,.txt,.tsv,text/csv,text/plain"></div><div class="field full"><label for="importPaste">অথবা স্প্রেডশিট থেকে কপি করে এখানে পেস্ট করুন (প্রথম সারিতে কলামের নাম)</label><textarea id="importPaste" rows="4"></textarea></div></div><div class="actionrow"><button id="importPasteBtn" class="secondary" type="button">পেস্ট করা লেখা দেখুন</button><button id="importTemplateBtn" class="secondary" type="button">টেমপ্লেট ডাউনলোড</button><button id="importExportBtn" class="secondary" type="button">${kind.bn} তালিকা এক্সপোর্ট (CSV)</button></div>${view.error ? `<div class="notice import-error" role="alert">${esc(view.error)}</div>` : ""}</div>` + (view.table ? mappingCard() + previewCard() : "");
    $("#importKind").onchange = (event) => {
      view.kind = event.target.value;
      if (view.table) view.mapping = matchHeadings(view.kind, view.table.headings);
      view.leftOut = /* @__PURE__ */ new Set();
      renderPage();
    };
    $("#importFile").onchange = (event) => readFile(event.target.files[0]);
    $("#importPasteBtn").onclick = () => useText($("#importPaste").value, "পেস্ট করা লেখা");
    $("#importTemplateBtn").onclick = () => downloadText(sheetName(view.kind, true), templateText(view.kind), "text/csv");
    $("#importExportBtn").onclick = () => {
      const since = view.kind === "customers" ? dueSinceMap() : /* @__PURE__ */ new Map();
      downloadText(sheetName(view.kind, false), exportText(view.kind, state(), since), "text/csv");
    };
    if (view.table) bindPreview(el);
  }
  async function readFile(file) {
    if (!file) return;
    const decoded = decodeBytes(await file.arrayBuffer());
    if (decoded.error) {
      forgetSheet();
      view.error = decoded.error;
      renderPage();
      return;
    }
    useText(decoded.text, file.name);
  }
  function useText(text2, source) {
    const table = readTable(text2);
    forgetSheet();
    if (table.error) view.error = table.error;
    else Object.assign(view, { table, source, mapping: matchHeadings(view.kind, table.headings) });
    renderPage();
  }
  function mappingCard() {
    const kind = IMPORT_KINDS[view.kind];
    const rows = view.table.headings.map((h, i) => {
      const options = ['<option value="">বাদ</option>', ...kind.fields.map((f) => `<option value="${f.key}"${view.mapping[i] === f.key ? " selected" : ""}>${f.bn}</option>`)].join("");
      return `<tr><td>${esc(h || `কলাম ${numText(i + 1)}`)}</td><td><select data-import-column="${i}" aria-label="${esc(h || `কলাম ${numText(i + 1)}`)}: কোন তথ্য">${options}</select></td></tr>`;
    }).join("");
    return `<div class="card"><h3>কলামের মিল: ${esc(view.source)}</h3><div class="tablewrap">${ledgerTable(["ফাইলের কলাম", "কোন তথ্য"], rows)}</div></div>`;
  }
  function checked() {
    return checkImport(view.kind, view.table, view.mapping, state(), { update: view.update, day: today() });
  }
  function planOf(result) {
    const taken = result.rows.filter((r) => !r.error && !view.leftOut.has(r.line));
    const updated = view.update ? taken.filter((r) => r.existing).length : 0;
    const stores = new Set(taken.filter((r) => !r.existing && r.values.store && result.newStores.includes(r.values.store)).map((r) => r.values.store));
    return { added: taken.length - updated, updated, stores: view.kind === "products" ? stores.size : 0, storeNames: [...stores] };
  }
  var COUNTED = { products: ["টি", "পণ্য"], customers: [" জন", "ক্রেতা"], suppliers: [" জন", "সাপ্লায়ার"], stores: ["টি", "শাখা/গুদাম"] };
  function countText(kind, n) {
    const [unit, what] = COUNTED[kind];
    return `${numText(n)}${unit} ${what}`;
  }
  function importedText(kind, { added, updated, stores }) {
    const parts = [];
    const made = [];
    if (added) made.push(countText(kind, added));
    if (stores) made.push(countText("stores", stores));
    if (made.length) parts.push(`${made.join(", ")} যোগ হয়েছে`);
    if (updated) parts.push(`${countText(kind, updated)} হালনাগাদ হয়েছে`);
    return parts.join("; ") || "কিছুই বদলায়নি";
  }
  function problemText(p) {
    const heading = p.column >= 0 ? view.table.headings[p.column] : "";
    return `${heading ? `${heading}: ` : ""}${p.text}`;
  }
  function rowMarkup(r, columns) {
    const marked = /* @__PURE__ */ new Map();
    for (const p of r.problems) if (p.column >= 0 && !marked.get(p.column)) marked.set(p.column, p.notice ? "import-note" : "import-bad");
    const out = r.error || view.leftOut.has(r.line);
    const cells = columns.map((c) => `<td class="import-data${marked.has(c) ? ` ${marked.get(c)}` : ""}">${esc(r.cells[c])}</td>`).join("");
    const problems = r.problems.map((p) => `<div class="${p.notice ? "import-note" : "import-bad"}">${esc(problemText(p))}</div>`).join("");
    return `<tr class="${out ? "import-out" : ""}"><td class="mono">সারি ${numText(r.line)}</td><td><input type="checkbox" data-import-leave="${r.line}" aria-label="সারি ${numText(r.line)} বাদ দিন"${out ? " checked" : ""}${r.error ? " disabled" : ""}></td>${cells}<td class="import-problems">${problems}</td></tr>`;
  }
  function previewCard() {
    const whole = mappingProblem(view.kind, view.mapping);
    const result = checked();
    const plan = planOf(result);
    const columns = view.mapping.map((key, i) => key ? i : -1).filter((i) => i >= 0);
    const shown2 = result.rows.filter((r, i) => i < PREVIEW_ROWS || r.error);
    const hidden = result.rows.length - shown2.length;
    const errors = result.rows.filter((r) => r.error).length;
    const heads = ["সারি", "বাদ দিন", ...columns.map((c) => esc(view.table.headings[c])), "সমস্যা"];
    const total = plan.added + plan.updated;
    return `<div class="card"><h3>প্রিভিউ</h3><label class="import-tick"><input id="importUpdate" type="checkbox"${view.update ? " checked" : ""}> ${UPDATE_LABEL[view.kind]}</label><p id="importSummary">মোট ${numText(result.rows.length)}টি সারি: ${numText(plan.added)}টি নতুন, ${numText(plan.updated)}টি হালনাগাদ${plan.stores ? `, নতুন শাখা/গুদাম ${numText(plan.stores)}টি (${esc(plan.storeNames.join(", "))})` : ""}; ভুলের জন্য বাদ ${numText(errors)}টি। ভুল সারি ঠিক করতে ফাইলটি ঠিক করে আবার বেছে নিন।</p>` + (whole ? `<div class="notice import-error" role="alert">${esc(whole)}</div>` : "") + `<div class="tablewrap import-preview">${ledgerTable(heads, shown2.map((r) => rowMarkup(r, columns)).join(""))}</div>` + (hidden ? `<p class="muted">ভুল ছাড়া আরও ${numText(hidden)}টি সারি দেখানো হয়নি; সেগুলোও যোগ হবে।</p>` : "") + `<div class="actionrow"><button id="importConfirm" class="primary" type="button"${whole || !total ? " disabled" : ""}>${numText(total)}টি সারি ইমপোর্ট করুন</button><button id="importCancel" class="secondary" type="button">বাতিল</button></div></div>`;
  }
  function bindPreview(el) {
    for (const select of $$("[data-import-column]", el)) {
      select.onchange = () => {
        view.mapping[Number(select.dataset.importColumn)] = select.value;
        renderPage();
      };
    }
    for (const box of $$("[data-import-leave]", el)) {
      box.onchange = () => {
        const line = Number(box.dataset.importLeave);
        if (box.checked) view.leftOut.add(line);
        else view.leftOut.delete(line);
        renderPage();
      };
    }
    $("#importUpdate").onchange = (event) => {
      view.update = event.target.checked;
      renderPage();
    };
    $("#importCancel").onclick = () => {
      forgetSheet();
      renderPage();
    };
    $("#importConfirm").onclick = () => confirmImport();
  }
  var CHANGED_MEANWHILE = "খাতাটি এর মধ্যে বদলেছে; প্রিভিউ আবার দেখে নিয়ে ইমপোর্ট করুন";
  async function confirmImport() {
    const kind = view.kind;
    const expected = planOf(checked());
    const options = { leftOut: view.leftOut, update: view.update, day: today() };
    const table = view.table;
    const mapping = [...view.mapping];
    const button = $("#importConfirm");
    if (button) button.disabled = true;
    const ok = await commitAndShow(() => {
      const result = checkImport(kind, table, mapping, state(), options);
      const counts2 = applyImport(kind, result, state(), options);
      if (counts2.added !== expected.added || counts2.updated !== expected.updated || counts2.stores !== expected.stores) {
        throw new Error(CHANGED_MEANWHILE);
      }
    }, importedText(kind, expected), { commit: { restore: true, event: "import" }, after: () => {
      forgetSheet();
      renderPage();
    } });
    if (!ok && $("#importConfirm")) $("#importConfirm").disabled = false;
  }
  var importPage = { id: "import", bn: "ইমপোর্ট", en: "Import", menu: () => "settings", render: renderImport };

  // client/src/pages/ledger.js
  function ledgerBooks(view2) {
    const archives = archivesFor(view2.from, "");
    return archives && withArchives(state(), archives);
  }
  var ledgerView = null;
  function openLedger(type, id) {
    const day = today();
    const paper = ledgerView ? ledgerView.paper : state().settings.invoiceLayout === "receipt" ? "80mm" : "a4";
    ledgerView = { type, id, from: shiftMonths(day, -3), to: day, paper };
    openPage("ledger");
  }
  function renderLedger(el) {
    const view2 = ledgerView;
    const kind = view2 && LEDGERS[view2.type];
    const party = kind && recordWithId(kind.list, view2.id);
    setActions('<button type="button" class="secondary" data-act="back">← ফিরে যান</button>' + (party ? '<button type="button" class="primary" data-act="statement">প্রিন্ট</button>' : ""));
    $('#pageActions [data-act="back"]').onclick = () => openPage(kind ? kind.menu : "customers");
    if (!party) {
      el.innerHTML = '<div class="empty">এই পার্টির তথ্য পাওয়া যায়নি</div>';
      return;
    }
    $('#pageActions [data-act="statement"]').onclick = () => printStatement();
    const books2 = ledgerBooks(view2);
    if (!books2) {
      el.innerHTML = ARCHIVE_WAIT;
      return;
    }
    const ledger = partyLedger(view2.type, party, view2.from, view2.to, books2);
    const rows = `<tr><td>${esc(fmtDate(view2.from))}</td><td>আগের জের</td><td></td><td></td><td></td><td><b>${money(ledger.opening)}</b></td></tr>` + ledger.lines.map((l) => `<tr><td>${esc(fmtDate(l.date))}</td><td>${esc(l.text)}</td><td class="mono">${esc(l.invoice)}</td><td>${l.debit ? money(l.debit) : ""}</td><td>${l.credit ? money(l.credit) : ""}</td><td><b>${money(l.balance)}</b></td></tr>`).join("") + `<tr><td>${esc(fmtDate(view2.to))}</td><td>শেষ জের</td><td></td><td></td><td></td><td><b>${money(ledger.closing)}</b></td></tr>`;
    const note = ledger.adjustment ? `<div class="notice" style="margin-top:10px">লেনদেনের হিসাবের বাইরে হাতে লেখা বা শুরুর বাকি ${money(ledger.adjustment)} আগের জেরে ধরা আছে।</div>` : "";
    const since = view2.type === "customer" ? dueSinceMap().get(party.id) : void 0;
    el.innerHTML = `<div class="card"><h3>${esc(party.name)}</h3><div class="small">${kind.who} • ${esc(party.phone)} • বর্তমান বাকি ${money(party.due)}${since === void 0 ? "" : ` • বাকি যেদিন থেকে ${dueAgeText(since, today())}`}</div><div class="grid g3"><div class="field"><label for="ledgerFrom">শুরুর তারিখ</label><input id="ledgerFrom" type="date" value="${esc(view2.from)}"></div><div class="field"><label for="ledgerTo">শেষ তারিখ</label><input id="ledgerTo" type="date" value="${esc(view2.to)}"></div><div class="field"><label for="ledgerPaper">প্রিন্টের কাগজ</label><select id="ledgerPaper"><option value="a4"${view2.paper === "a4" ? " selected" : ""}>A4</option><option value="80mm"${view2.paper === "80mm" ? " selected" : ""}>৮০ মিমি রসিদ</option></select></div></div></div><div class="tablewrap" style="margin-top:10px">${ledgerTable(["তারিখ", "বিবরণ", "চালান", "বিল", "জমা", "ব্যালেন্স"], rows)}</div>${note}`;
    $("#ledgerFrom").onchange = (event) => {
      view2.from = event.target.value;
      renderPage();
    };
    $("#ledgerTo").onchange = (event) => {
      view2.to = event.target.value;
      renderPage();
    };
    $("#ledgerPaper").onchange = (event) => {
      view2.paper = event.target.value;
    };
  }
  function printStatement() {
    const view2 = ledgerView;
    const kind = view2 && LEDGERS[view2.type];
    const party = kind && recordWithId(kind.list, view2.id);
    if (!party) return;
    const win = window.open("", "_blank", "width=720,height=760");
    if (!win) {
      toast("বিবরণী উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন", true);
      return;
    }
    const shop = state().settings;
    const books2 = ledgerBooks(view2);
    if (!books2) return;
    const ledger = partyLedger(view2.type, party, view2.from, view2.to, books2);
    const receipt = view2.paper === "80mm";
    const style = receipt ? "@page{size:80mm 120mm;margin:4mm}html,body{margin:0;padding:0;background:#fff}body{width:72mm;font-family:Arial,sans-serif;font-size:12px;color:#000;overflow-wrap:anywhere}h2,h3,p{margin:0 0 4px}table{width:100%;border-collapse:collapse}th,td{padding:2px 0;text-align:left;border-bottom:1px dashed #000;vertical-align:top}td.n,th.n{text-align:right;padding-left:2mm;white-space:nowrap}" : "body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse}th,td{border:1px solid #bbb;padding:6px;text-align:left}td.n,th.n{text-align:right}h2{margin-bottom:4px}";
    const period = `${fmtDate(view2.from) || "শুরু"} — ${fmtDate(view2.to) || "আজ"}`;
    const heads = receipt ? ["তারিখ", "বিবরণ", "পরিমাণ", "ব্যালেন্স"] : ["তারিখ", "বিবরণ", "চালান", "বিল", "জমা", "ব্যালেন্স"];
    const rows = ledger.lines.map((l) => {
      const cells = receipt ? [esc(fmtDate(l.date)), esc(l.text), money(l.debit - l.credit), money(l.balance)] : [esc(fmtDate(l.date)), esc(l.text), esc(l.invoice), l.debit ? money(l.debit) : "", l.credit ? money(l.credit) : "", money(l.balance)];
      return `<tr>${cells.map((c, i) => `<td${i >= 2 ? ' class="n"' : ""}>${c}</td>`).join("")}</tr>`;
    }).join("");
    win.document.open();
    win.document.write(`<!doctype html><html><head><meta charset="utf-8"><title>হিসাব বিবরণী — ${esc(party.name)}</title><style>${style}</style></head><body><h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr><h3>হিসাব বিবরণী</h3><p>${kind.who}: <b>${esc(party.name)}</b>${party.phone ? ` (${esc(party.phone)})` : ""}</p><p>সময়: ${esc(period)}</p><p>প্রারম্ভিক ব্যালেন্স: <b>${money(ledger.opening)}</b></p><table><thead><tr>${heads.map((h, i) => `<th${i >= 2 ? ' class="n"' : ""}>${h}</th>`).join("")}</tr></thead><tbody>${rows}</tbody></table><p>সমাপনী ব্যালেন্স: <b>${money(ledger.closing)}</b></p>${receipt ? rollPrint("4mm", 8) : "<script>print()<\/script>"}</body></html>`);
    win.document.close();
  }
  async function copyText(text2) {
    try {
      await navigator.clipboard.writeText(text2);
      return true;
    } catch (error) {
    }
    const area = document.createElement("textarea");
    area.value = text2;
    document.body.appendChild(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand("copy");
    } catch (error) {
      copied = false;
    }
    area.remove();
    return copied;
  }
  async function copyReminder(id) {
    const customer = recordWithId("customers", id);
    if (!customer) return;
    if (!(num(customer.due) > 0)) {
      toast("এই ক্রেতার কোনো বাকি নেই", true);
      return;
    }
    const text2 = reminderText(customer, dueSinceMap().get(customer.id));
    if (await copyText(text2)) toast("বার্তা কপি হয়েছে");
    else toast("বার্তা কপি করা যায়নি", true);
  }
  var ledgerPage = {
    id: "ledger",
    bn: "খতিয়ান",
    en: "Ledger",
    menu: () => ledgerView && LEDGERS[ledgerView.type] ? LEDGERS[ledgerView.type].menu : "customers",
    render: renderLedger
  };
  function dueAgeText(since, day) {
    if (since === void 0) return "";
    if (!since) return "পুরোনো বাকি";
    return `${esc(fmtDate(since))} (${numText(Math.max(0, daysBetween(since, day)))} দিন)`;
  }

  // client/src/ui/cheque-field.js
  var seq2 = 0;
  function input(label, name, type, value2, required) {
    const id = `chq${++seq2}`;
    return `<div class="field cheque-only"><label for="${id}">${label}</label><input id="${id}" name="${name}" type="${type}" value="${value2}" autocomplete="off"${required ? " data-cheque-required" : ""}></div>`;
  }
  function chequeFields(text2) {
    const id = `chq${++seq2}`;
    return `<div class="field full cheque-box"><label for="${id}"><input id="${id}" type="checkbox" name="byCheque" data-cheque-box> ${text2}</label></div>` + input("চেক নম্বর", "chequeNo", "text", "", true) + input("ব্যাংকের নাম", "chequeBank", "text", "") + input("চেকের তারিখ", "chequeDate", "date", today(), true);
  }
  function bindChequeFields(root) {
    const box = $("[data-cheque-box]", root);
    if (!box) return;
    const follow = () => {
      for (const el of $$(".cheque-only", root)) el.classList.toggle("hidden", !box.checked);
      for (const el of $$("[data-cheque-required]", root)) el.required = box.checked;
    };
    box.addEventListener("change", () => {
      const select = $("[data-account-field]", root);
      const chosen2 = select && select.selectedOptions[0];
      if (box.checked && select && (!chosen2 || chosen2.dataset.kind !== "bank")) {
        const first = choosable(state().accounts).find((a) => a.kind === "bank");
        if (first) {
          select.value = first.id;
          select.dispatchEvent(new Event("change"));
        }
      }
      follow();
    });
    follow();
  }

  // client/src/pages/parties.js
  var PARTIES = {
    customer: { list: "customers", title: "বাকি আদায়", amountLabel: "আদায়ের পরিমাণ" },
    supplier: { list: "suppliers", title: "সাপ্লায়ারকে পরিশোধ", amountLabel: "পরিশোধের পরিমাণ" }
  };
  var customerOrder = "list";
  var onlyOwing = false;
  function owes(c) {
    return toPaisa(num(c.due)) > 0;
  }
  function customerOrderedList(since) {
    const customers = state().customers.filter((c) => c && (!onlyOwing || owes(c)));
    if (customerOrder === "age") {
      const owing = customers.filter((c) => since.has(c.id));
      const key = (c) => since.get(c.id) || "0000-00-00";
      owing.sort((a, b) => key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0);
      return owing.concat(customers.filter((c) => !since.has(c.id)));
    }
    if (customerOrder === "amount") {
      const owing = customers.filter(owes).sort((a, b) => num(b.due) - num(a.due));
      return owing.concat(customers.filter((c) => !owes(c)));
    }
    return onlyOwing ? customers : state().customers;
  }
  function orderButton(order, text2) {
    const on = customerOrder === order;
    return `<button class="secondary" type="button" data-customer-order="${order}" aria-pressed="${on}">${on ? "তালিকার ক্রমে সাজান" : text2}</button>`;
  }
  function customerRow(c, since, day) {
    return `<tr><td><b>${esc(c.name)}</b>${archivedTag(c)}</td><td class="mono" style="color:#fdba74">${esc(c.phone)}</td><td>${esc(c.type)}</td><td>${money(c.totalBuy)}</td>${dueCell(c.due)}<td>${esc(fmtDate(c.lastBuy))}</td><td>${dueAgeText(since.get(c.id), day)}</td><td><button class="secondary" type="button" data-pay-customer="${esc(c.id)}">আদায়</button> <button class="secondary" type="button" data-ledger-customer="${esc(c.id)}">খতিয়ান</button> <button class="secondary" type="button" data-remind-customer="${esc(c.id)}">বার্তা কপি</button> <button class="secondary" type="button" data-edit-customer="${esc(c.id)}">সম্পাদনা</button> ${unarchiveButton(c)}<button class="danger" type="button" data-del-customer="${esc(c.id)}">মুছুন</button></td></tr>`;
  }
  function renderCustomers(el) {
    setActions(`<button id="addCustomer" class="primary" type="button">+ ক্রেতা যোগ</button><button id="onlyOwing" class="secondary" type="button" aria-pressed="${onlyOwing}">শুধু বাকিদার</button>${orderButton("age", "পুরোনো বাকি আগে")}${orderButton("amount", "বেশি বাকি আগে")}${archiveSwitch("customers")}`);
    const since = dueSinceMap();
    const day = today();
    drawList(el, "customers", {
      list: listedRecords("customers", customerOrderedList(since)),
      heads: ["নাম", "ফোন", "ধরণ", "মোট কেনা", "বাকি", "শেষ কেনা", "বাকি যেদিন থেকে", "অ্যাকশন"],
      row: (c) => customerRow(c, since, day),
      text: (c) => [c.name, c.phone, c.type],
      dates: false,
      placeholder: "নাম, ফোন বা ধরণ",
      bind: (root) => {
        bindRowButtons(root, "ledger-customer", (id) => openLedger("customer", id));
        bindRowButtons(root, "remind-customer", (id) => copyReminder(id));
        bindRowButtons(root, "pay-customer", (id) => customerPaymentForm(id));
        bindRowButtons(root, "edit-customer", (id) => customerForm(id));
        bindRowButtons(root, "del-customer", (id) => del("customers", id));
        bindArchive(root, "customers");
      }
    });
    $("#addCustomer").onclick = () => customerForm();
    $("#onlyOwing").onclick = () => {
      onlyOwing = !onlyOwing;
      renderPage();
    };
    bindRowButtons($("#pageActions"), "customer-order", (order) => {
      customerOrder = customerOrder === order ? "list" : order;
      renderPage();
    });
  }
  function supplierRow(s) {
    return `<tr><td><b>${esc(s.name)}</b>${archivedTag(s)}</td><td class="mono" style="color:#fdba74">${esc(s.phone)}</td><td>${esc(s.address)}</td><td>${money(s.totalPurchase)}</td>${dueCell(s.due)}<td><button class="secondary" type="button" data-pay-supplier="${esc(s.id)}">পরিশোধ</button> <button class="secondary" type="button" data-ledger-supplier="${esc(s.id)}">খতিয়ান</button> <button class="secondary" type="button" data-edit-supplier="${esc(s.id)}">সম্পাদনা</button> ${unarchiveButton(s)}<button class="danger" type="button" data-del-supplier="${esc(s.id)}">মুছুন</button></td></tr>`;
  }
  function renderSuppliers(el) {
    setActions('<button id="addSupplier" class="primary" type="button">+ সাপ্লায়ার যোগ</button>' + archiveSwitch("suppliers"));
    drawList(el, "suppliers", {
      list: listedRecords("suppliers"),
      heads: ["নাম", "ফোন", "ঠিকানা", "মোট ক্রয়", "বাকি", "অ্যাকশন"],
      row: supplierRow,
      text: (s) => [s.name, s.phone, s.address],
      dates: false,
      placeholder: "নাম, ফোন বা ঠিকানা",
      bind: (root) => {
        bindRowButtons(root, "pay-supplier", (id) => supplierPaymentForm(id));
        bindRowButtons(root, "ledger-supplier", (id) => openLedger("supplier", id));
        bindRowButtons(root, "edit-supplier", (id) => supplierForm(id));
        bindRowButtons(root, "del-supplier", (id) => del("suppliers", id));
        bindArchive(root, "suppliers");
      }
    });
    $("#addSupplier").onclick = () => supplierForm();
  }
  function customerForm(id) {
    ledgerRecordForm(
      "customers",
      "C",
      id,
      ["নতুন ক্রেতা", "ক্রেতা সম্পাদনা"],
      { name: "", phone: "", type: CUSTOMER_TYPES[0], totalBuy: 0, due: 0, lastBuy: today() },
      (c) => field("নাম", "name", c.name) + field("ফোন", "phone", c.phone) + selectField("ধরণ", "type", CUSTOMER_TYPES, c.type) + field("মোট কেনা", "totalBuy", c.totalBuy, "number") + field("বাকি", "due", c.due, "number") + field("শেষ কেনা", "lastBuy", c.lastBuy, "date"),
      (data) => ({
        name: data.get("name"),
        phone: data.get("phone"),
        type: data.get("type"),
        totalBuy: num(data.get("totalBuy")),
        due: num(data.get("due")),
        lastBuy: data.get("lastBuy")
      })
    );
  }
  function supplierForm(id) {
    ledgerRecordForm(
      "suppliers",
      "SP",
      id,
      ["নতুন সাপ্লায়ার", "সাপ্লায়ার সম্পাদনা"],
      { name: "", phone: "", address: "", totalPurchase: 0, due: 0 },
      (s) => field("নাম", "name", s.name) + field("ফোন", "phone", s.phone) + field("ঠিকানা", "address", s.address, "text", "full") + field("মোট ক্রয়", "totalPurchase", s.totalPurchase, "number") + field("বাকি", "due", s.due, "number"),
      (data) => ({
        name: data.get("name"),
        phone: data.get("phone"),
        address: data.get("address"),
        totalPurchase: num(data.get("totalPurchase")),
        due: num(data.get("due"))
      })
    );
  }
  function paymentForm(type, id) {
    const kind = PARTIES[type];
    const party = recordWithId(kind.list, id);
    if (!party) return;
    modal(
      kind.title,
      `<div class="notice full">${esc(party.name)} — বর্তমান বাকি ${money(party.due)}</div>` + field("তারিখ", "date", today(), "date") + field(kind.amountLabel, "amount", num(party.due), "number") + accountFields(type === "customer" ? "যে অ্যাকাউন্টে এল" : "যে অ্যাকাউন্ট থেকে গেল") + chequeFields(type === "customer" ? "চেকে আদায়" : "চেকে পরিশোধ") + field("নোট", "note", ""),
      (data) => {
        const amount = toPaisa(data.get("amount"));
        const current2 = recordWithId(kind.list, id);
        if (!current2 || !(amount > 0) || amount > num(current2.due)) throw new Error("সঠিক পরিমাণ দিন");
        checkFigures([[kind.amountLabel, amount, "taka"]]);
        checkOpenDate(state(), data.get("date"));
        const account = paidFrom(state(), data);
        const cheque = chequeFromForm(data, data.get("date"), accountById(state(), account.accountId || CASH));
        const record = {
          id: uid("PAY"),
          type,
          partyId: current2.id,
          party: current2.name,
          date: data.get("date"),
          amount,
          note: data.get("note"),
          ...account,
          ...cheque ? { cheque } : {}
        };
        current2.due = toPaisa(num(current2.due) - countedAmount(record));
        state().payments.unshift(record);
      }
    );
    bindAccountFields($("#modalBody"));
    bindChequeFields($("#modalBody"));
  }
  function customerPaymentForm(id) {
    paymentForm("customer", id);
  }
  function supplierPaymentForm(id) {
    paymentForm("supplier", id);
  }
  var customersPage = { id: "customers", icon: "♙", bn: "গ্রাহক/ক্রেতা", en: "Customers", render: renderCustomers };
  var suppliersPage = { id: "suppliers", icon: "♟", bn: "সাপ্লায়ার", en: "Suppliers", render: renderSuppliers };

  // client/src/pages/payments.js
  var PAYMENT_TAGS = {
    customer: '<span class="tag ok">আদায়</span>',
    supplier: '<span class="tag warn">পরিশোধ</span>',
    customerRefund: '<span class="tag warn">ফেরত প্রদান</span>',
    supplierRefund: '<span class="tag ok">ফেরত প্রাপ্তি</span>'
  };
  function renderPayments(el) {
    const payments = state().payments;
    setActions('<button class="secondary" type="button" data-act="cheques">চেক</button>');
    $('#pageActions [data-act="cheques"]').onclick = () => openCheques();
    const collected = sum(payments.filter((p) => p.type === "customer"), countedAmount);
    const paid = sum(payments.filter((p) => p.type === "supplier"), countedAmount);
    const row4 = (p) => `<tr><td>${esc(fmtDate(p.date))}</td><td>${PAYMENT_TAGS[p.type] || PAYMENT_TAGS.supplier}</td><td><b>${esc(p.party)}</b></td><td>${money(p.amount)}</td>${accountCell(p)}<td>${esc(p.note)}</td></tr>`;
    drawList(el, "payments", {
      before: '<div class="grid g3" style="margin-bottom:10px">' + stat("পার্টির কাছ থেকে আদায়", money(collected), "সব আদায়", "var(--green)") + stat("সাপ্লায়ারকে পরিশোধ", money(paid), "সব পরিশোধ", "var(--gold)") + stat("মোট লেনদেন", `${numText(payments.length)} টি`, "Payment history") + "</div>",
      heads: ["তারিখ", "লেনদেন", "পার্টি/সাপ্লায়ার", "পরিমাণ", "অ্যাকাউন্ট", "নোট"],
      row: row4
    });
  }
  var paymentsPage = { id: "payments", icon: "✓", bn: "বাকি আদায়/পরিশোধ", en: "Payments", render: renderPayments };

  // client/src/pages/labels.js
  var import_jsbarcode = __toESM(require_JsBarcode(), 1);

  // client/src/model/label-sheets.js
  var LABELS_ACROSS = 3;
  var LABELS_DOWN = 8;
  var LABELS_PER_SHEET = LABELS_ACROSS * LABELS_DOWN;
  function barcodeText(product) {
    const code = latinDigits(String(product && product.code != null ? product.code : "").trim());
    return /^[\x20-\x7e]+$/.test(code) ? code : "";
  }
  function labelsFor(counts2) {
    const labels = [];
    const refused = [];
    for (const [product, count] of counts2) {
      const n = Math.floor(Number(count));
      if (!(n > 0)) continue;
      const code = barcodeText(product);
      if (!code) {
        refused.push(product);
        continue;
      }
      for (let i = 0; i < n; i++) labels.push({ product, code });
    }
    return { labels, refused };
  }
  function labelSheets(labels) {
    const sheets = [];
    for (let i = 0; i < labels.length; i += LABELS_PER_SHEET) sheets.push(labels.slice(i, i + LABELS_PER_SHEET));
    return sheets;
  }

  // client/src/pages/labels.js
  function barcodeSvg(code) {
    const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    (0, import_jsbarcode.default)(svg, code, { format: "CODE128", height: 38, width: 1.5, margin: 0, fontSize: 13, textMargin: 1 });
    svg.setAttribute("class", "barcode");
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", code);
    return svg.outerHTML;
  }
  function labelPage(labels) {
    const shop = state().settings.businessName;
    const barcodes = /* @__PURE__ */ new Map();
    const label = ({ product, code }) => {
      if (!barcodes.has(code)) barcodes.set(code, barcodeSvg(code));
      return `<div class="label"><div class="shop">${esc(shop)}</div><div class="name">${esc(product.name)}</div><div class="rate">${money(product.saleRate)}</div>${barcodes.get(code)}</div>`;
    };
    const sheets = labelSheets(labels).map((sheet2) => `<section class="sheet">${sheet2.map(label).join("")}</section>`).join("");
    return `<!doctype html><html><head><meta charset="utf-8"><title>লেবেল</title><style>${LABEL_STYLE}</style></head><body>${sheets}<script>print()<\/script></body></html>`;
  }
  var LABEL_STYLE = `@page{size:A4;margin:0}html,body{margin:0;padding:0;background:#fff;color:#000;font-family:Arial,sans-serif}.sheet{width:210mm;height:296mm;display:grid;grid-template-columns:repeat(${LABELS_ACROSS},70mm);grid-template-rows:repeat(${LABELS_DOWN},37mm);page-break-after:always;break-after:page;overflow:hidden}.sheet:last-child{page-break-after:auto;break-after:auto}.label{box-sizing:border-box;width:70mm;height:37mm;padding:2mm 3mm;overflow:hidden;display:flex;flex-direction:column;align-items:center;text-align:center;gap:0.4mm}.shop{font-size:8pt}.name{font-size:9.5pt;font-weight:bold;line-height:1.15;max-height:2.3em;overflow:hidden}.rate{font-size:11pt;font-weight:bold}.barcode{display:block;max-width:64mm;height:15mm;margin-top:auto}@media screen{body{background:#ddd}.sheet{background:#fff;margin:10px auto;outline:1px solid #999}.label{outline:1px dashed #ccc}}`;
  function printLabels(labels) {
    const win = window.open("", "_blank", "width=820,height=900");
    if (!win) {
      toast("লেবেল উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন", true);
      return;
    }
    win.document.open();
    win.document.write(labelPage(labels));
    win.document.close();
  }
  function choiceRow(p) {
    const name = `${esc(p.name)} <span class="small mono">${esc(p.code || "")}</span>`;
    const count = barcodeText(p) ? `<input type="number" min="0" step="1" value="0" name="labels" data-product="${esc(p.id)}" aria-label="${esc(p.name)}: লেবেলের সংখ্যা">` : '<span class="small">কোড নেই বা বারকোডে হয় না: লেবেল হবে না</span>';
    return `<tr data-label-row><td>${name}</td><td>${money(p.saleRate)}</td><td>${count}</td></tr>`;
  }
  function labelForm() {
    const products = choosable(state().fabrics);
    modal(
      "লেবেল প্রিন্ট",
      `<div class="field full"><label for="labelSearch">খুঁজুন</label><input id="labelSearch" type="search" autocomplete="off" placeholder="নাম বা কোড"></div><div class="full tablewrap label-choice"><table><thead><tr><th>পণ্য</th><th>বিক্রয় দর</th><th>লেবেল</th></tr></thead><tbody>${products.map(choiceRow).join("")}</tbody></table></div>`,
      () => {
      },
      void 0,
      {
        submitText: "প্রিন্ট",
        choose: () => {
          const byId = new Map(products.map((p) => [String(p.id), p]));
          const counts2 = $$('input[name="labels"]', $("#modalBody")).map((input2) => [byId.get(input2.dataset.product), input2.value]);
          const { labels } = labelsFor(counts2);
          if (!labels.length) {
            toast("অন্তত একটি পণ্যের লেবেলের সংখ্যা দিন", true);
            return;
          }
          hideModal();
          printLabels(labels);
        }
      }
    );
    const rows = $$("[data-label-row]", $("#modalBody"));
    $("#labelSearch").oninput = (event) => {
      const words = event.target.value.toLowerCase().split(/\s+/).filter(Boolean);
      for (const row4 of rows) row4.hidden = !words.every((w) => row4.textContent.toLowerCase().includes(w));
    };
  }

  // client/src/pages/product-units.js
  var listSeq = 0;
  function unitInput(label, name, value2, names) {
    const list = `unitNames${++listSeq}`;
    return field(
      label,
      name,
      value2 ?? "",
      "text",
      "",
      `<datalist id="${list}">${names.map((n) => `<option value="${esc(n)}"></option>`).join("")}</datalist>`
    ).replace(`name="${name}"`, `name="${name}" list="${list}" autocomplete="off"`);
  }
  function unitFields(f) {
    return unitInput("বিক্রয়ের একক", "unit", f.unit, SALE_UNITS) + unitInput("ক্রয়ের একক (প্যাক)", "packUnit", f.packUnit, PACK_UNITS) + field("প্রতি প্যাকে বিক্রয়-একক", "perPack", f.perPack ?? "", "number") + field("নিজস্ব স্টক সীমা (বিক্রয়-এককে)", "lowLimit", f.lowLimit ?? "", "number") + '<div class="unit-note small full" role="status"></div>';
  }
  function withUnits(product, data, before) {
    const text2 = (name) => String(data.get(name) ?? "").trim();
    const next = { ...product };
    for (const name of ["unit", "packUnit", "perPack", "lowLimit"]) {
      const value2 = text2(name);
      const numeric = name === "perPack" || name === "lowLimit";
      if (value2 !== "") next[name] = numeric ? num(value2) : value2;
      else if (before && before[name] !== void 0) next[name] = "";
    }
    if (hasPacks(next)) settleBoxes(next);
    return next;
  }
  function bindUnitFields(form) {
    const note = $(".unit-note", form);
    const labels = ["buyRate", "saleRate"].map((name) => {
      const input2 = form.elements[name];
      const label = input2 && form.querySelector(`label[for="${input2.id}"]`);
      return label ? [label, label.textContent] : null;
    }).filter(Boolean);
    const show = () => {
      const product = { unit: form.elements.unit.value.trim(), packUnit: form.elements.packUnit.value.trim(), perPack: form.elements.perPack.value };
      const unit = product.unit;
      for (const [label, text2] of labels) label.textContent = unit ? `${text2.split("/")[0]} (প্রতি ${unit})` : text2;
      const parts = [];
      if (hasPacks(product)) parts.push(`১ ${product.packUnit} = ${numText(product.perPack)} ${unit || "ইউনিট"}`);
      if (hasPacks(product)) parts.push("বক্সের ঘর স্টক থেকে নিজে হিসাব হয়");
      note.textContent = parts.join(" • ");
    };
    for (const name of ["unit", "packUnit", "perPack"]) form.elements[name].addEventListener("input", show);
    show();
  }

  // client/src/pages/tier-fields.js
  function tierRateFields(product) {
    const rates = product.tierRates && typeof product.tierRates === "object" ? product.tierRates : {};
    return `<fieldset class="full tier-rates"><legend>ক্রেতার ধরণ অনুযায়ী দর/ইউনিট (ঐচ্ছিক; খালি থাকলে বিক্রয় দর)</legend><div class="formgrid">${CUSTOMER_TYPES.map((type) => field(`${type} দর`, tierFieldName(type), rates[type] ?? "", "number")).join("")}</div></fieldset>`;
  }

  // client/src/pages/products.js
  var PRODUCT_CATEGORIES = [
    "হাতিয়ার",
    "পাওয়ার টুলস",
    "পাইপ ও ফিটিংস",
    "রং",
    "তালা",
    "স্ক্রু ও নাট-বল্টু",
    "বৈদ্যুতিক সরঞ্জাম",
    "অন্যান্য"
  ];
  function swatchStyle(colorHex) {
    return /^#[0-9a-fA-F]{3,8}$/.test(String(colorHex)) ? ` style="background:${colorHex}"` : "";
  }
  function productCard(f) {
    const low = isLowStock(f);
    return `<div class="stock-card${low ? " low" : ""}"><div style="display:flex;justify-content:space-between;align-items:center;gap:8px"><b><span class="swatch"${swatchStyle(f.colorHex)}></span>${esc(f.name)}</b><span class="tag ${low ? "warn" : "ok"}">${low ? "LOW" : "STOCK"}</span>${archivedTag(f)}</div><div class="small mono">${esc(f.code)} • ${esc(f.category)} • ${esc(f.color)}</div>` + productStock(f) + `<div class="small">${boxLine(f)} <span data-needs="profit">• ক্রয় ${money(f.buyRate)}${rateUnit(f)} </span>• বিক্রয় ${money(f.saleRate)}${rateUnit(f)}</div><div class="small" style="color:var(--gold)">${esc(f.godown)}</div><div class="actionrow" style="margin-top:8px"><button type="button" class="secondary" data-edit="${esc(f.id)}">সম্পাদনা</button>${unarchiveButton(f)}<button type="button" class="danger" data-del="${esc(f.id)}">মুছুন</button></div></div>`;
  }
  function renderFabrics(el) {
    setActions('<button type="button" class="primary" data-add="fabric">+ পণ্য স্টক</button><button type="button" class="secondary" data-act="labels">লেবেল প্রিন্ট</button>' + stockButtons() + archiveSwitch("fabrics"));
    $('#pageActions [data-add="fabric"]').onclick = () => fabricForm();
    $('#pageActions [data-act="labels"]').onclick = () => labelForm();
    bindStockButtons();
    drawList(el, "fabrics", {
      list: listedRecords("fabrics"),
      row: productCard,
      text: (f) => [f.name, f.code, f.color, f.category, f.godown],
      dates: false,
      placeholder: "নাম, কোড, ব্র্যান্ড বা ক্যাটাগরি",
      bind: (root) => {
        bindRowButtons(root, "edit", (id) => fabricForm(id));
        bindRowButtons(root, "del", (id) => del("fabrics", id));
        bindArchive(root, "fabrics");
      }
    });
  }
  function fabricForm(id) {
    const stores = choosable(state().godowns).map((g) => g.name);
    const storesFor = (f) => !stores.includes(f.godown) && state().godowns.some((g) => isArchived(g) && g.name === f.godown) ? stores.concat(f.godown) : stores;
    ledgerRecordForm(
      "fabrics",
      "F",
      id,
      ["পণ্য স্টক যোগ", "পণ্য সম্পাদনা"],
      {
        code: "",
        name: "",
        category: PRODUCT_CATEGORIES[0],
        color: "",
        colorHex: "#f97316",
        godown: stores.length ? stores[0] : "",
        rolls: 0,
        yards: 0,
        buyRate: 0,
        saleRate: 0
      },
      (f) => field("কোড", "code", f.code) + field("পণ্যের নাম", "name", f.name) + selectField("ক্যাটাগরি", "category", PRODUCT_CATEGORIES, f.category) + field("ব্র্যান্ড", "color", f.color) + field("চিহ্নের রং", "colorHex", f.colorHex, "color") + selectField("শাখা/গুদাম", "godown", storesFor(f), f.godown) + field("বক্স", "rolls", f.rolls, "number") + field("মোট ইউনিট", "yards", f.yards, "number") + field("ক্রয় দর/ইউনিট", "buyRate", f.buyRate, "number") + field("বিক্রয় দর/ইউনিট", "saleRate", f.saleRate, "number") + unitFields(f) + tierRateFields(f),
      (data) => withUnits({
        code: data.get("code"),
        name: data.get("name"),
        category: data.get("category"),
        color: data.get("color"),
        colorHex: data.get("colorHex"),
        // No store to choose: the product is kept without one.
        godown: data.get("godown") ?? "",
        rolls: num(data.get("rolls")),
        yards: num(data.get("yards")),
        buyRate: num(data.get("buyRate")),
        saleRate: num(data.get("saleRate")),
        // None filled in: the product keeps no tier rates.
        tierRates: tierRatesOrNone(readTierRates(data))
      }, data, id === void 0 ? null : recordWithId("fabrics", id))
    );
    bindUnitFields($("#modalForm"));
  }
  function tierRatesOrNone(rates) {
    return Object.keys(rates).length ? rates : void 0;
  }
  var productsPage = { id: "fabrics", icon: "🔨", bn: "পণ্য মজুত", en: "Product Stock", render: renderFabrics };

  // client/src/pages/returns.js
  function returnForm(type, id) {
    const trade = TRADES[type];
    const record = recordWithId(trade.list, id);
    if (!record) return;
    const left = unitsLeft(record, returnedOf(type, id));
    if (!(left > 0)) {
      toast("এই চালানের সব পণ্য আগেই ফেরত হয়েছে", true);
      return;
    }
    const taken = returnedOf(type, id);
    modal(
      `ফেরত/বাতিল — ${record.invoice}`,
      `<div class="notice full">${esc(record[trade.party])} • ${esc(record.fabric)} • ${trade.verb} ${yard(record.yards)}${taken.yards ? ` • আগে ফেরত ${yard(taken.yards)}` : ""} • ফেরত দেওয়া যায় ${yard(left)}</div>` + field("তারিখ", "date", today(), "date") + selectField("ধরন", "kind", [RETURN_KIND, CANCEL_KIND], RETURN_KIND) + field("ফেরত ইউনিট", "yards", left, "number") + field("কারণ", "reason", "", "text", "full") + accountFields("ফেরতের টাকার অ্যাকাউন্ট") + '<div id="returnValue" class="notice full" aria-live="polite"></div>',
      (data) => recordReturn(type, id, data)
    );
    const body = $("#modalBody");
    bindAccountFields(body);
    const kind = $('[name="kind"]', body);
    const units = $('[name="yards"]', body);
    const show = () => {
      const current2 = recordWithId(trade.list, id);
      const party = current2 && recordWithId(trade.parties, current2[trade.partyId]);
      const count = kind.value === CANCEL_KIND ? left : roundUnits(units.value);
      if (!current2 || !party || !(count > 0) || count > left) {
        $("#returnValue").textContent = `সর্বোচ্চ ${yard(left)}`;
        return;
      }
      const amount = returnValue(current2, returnedOf(type, id), count);
      const { lowered, refund } = returnSplit(party, amount);
      $("#returnValue").textContent = `ফেরতের মূল্য ${money(amount)} • বাকি কমবে ${money(lowered)}` + (refund > 0 ? ` • ${type === "sale" ? "ক্রেতাকে ফেরত দিতে হবে" : "সাপ্লায়ার ফেরত দেবে"} ${money(refund)}` : "");
    };
    kind.onchange = () => {
      if (kind.value === CANCEL_KIND) units.value = left;
      units.readOnly = kind.value === CANCEL_KIND;
      show();
    };
    units.oninput = show;
    show();
  }
  function tradeProductCell(record, taken) {
    if (!taken) return `<td>${esc(record.fabric)}</td>`;
    const all = unitsLeft(record, taken) <= 0;
    return `<td>${esc(record.fabric)} <span class="tag warn">${all ? "সম্পূর্ণ ফেরত" : `ফেরত ${yard(taken.yards)}`}</span></td>`;
  }
  function returnButton(record, taken) {
    const done = taken && unitsLeft(record, taken) <= 0;
    return `<button type="button" class="secondary" data-return="${esc(record.id)}"${done ? " disabled" : ""}>ফেরত/বাতিল</button>`;
  }

  // client/src/pages/bill-rows.js
  var BILL_LISTS = {
    sale: { partyHead: "ক্রেতা", paidHead: "নগদ", boxes: false, prints: true },
    purchase: { partyHead: "সাপ্লায়ার", paidHead: "পরিশোধ", boxes: true, prints: false }
  };
  var BILL_COLUMNS = 8;
  function billReturned(items, returned) {
    const taken = items.filter((i) => returned.get(i.id));
    if (!taken.length) return "none";
    return items.every((i) => returned.get(i.id) && unitsLeft(i, returned.get(i.id)) <= 0) ? "all" : "some";
  }
  function billItemsCell(bill, returned, opened) {
    const { items } = bill;
    const open = `<button type="button" class="bill-open" data-bill-open="${esc(bill.key)}" aria-expanded="${opened}" aria-controls="${esc(billItemsId(bill.key))}">${esc(billItemsText(items))}</button>`;
    if (items.length === 1) {
      const taken = returned.get(items[0].id);
      if (!taken) return `<td>${open}</td>`;
      return `<td>${open} <span class="tag warn">${unitsLeft(items[0], taken) <= 0 ? "সম্পূর্ণ ফেরত" : `ফেরত ${yard(taken.yards)}`}</span></td>`;
    }
    const back = billReturned(items, returned);
    if (back === "none") return `<td>${open}</td>`;
    return `<td>${open} <span class="tag warn">${back === "all" ? "সম্পূর্ণ ফেরত" : "আংশিক ফেরত"}</span></td>`;
  }
  function billItemsId(key) {
    return `billItems-${key}`;
  }
  function billReturnButton(bill, returned) {
    if (bill.items.length === 1) return returnButton(bill.items[0], returned.get(bill.items[0].id));
    const done = billReturned(bill.items, returned) === "all";
    return `<button type="button" class="secondary" data-bill-return="${esc(bill.key)}"${done ? " disabled" : ""}>ফেরত/বাতিল</button>`;
  }
  function billItemsRow(type, bill, returned) {
    const shown2 = BILL_LISTS[type];
    const heads = ["পণ্য", ...shown2.boxes ? ["বক্স"] : [], "ইউনিট", "দর", "মূল্য", "ছাড়ের ভাগ", "মোট", "অ্যাকশন"];
    const rows = bill.items.map((i) => `<tr>${tradeProductCell(i, returned.get(i.id))}${shown2.boxes ? `<td>${roll(i.rolls)}</td>` : ""}<td>${yard(i.yards)}</td><td>${money(i.rate)}</td><td>${money(toPaisa(num(i.yards) * num(i.rate)))}</td><td>${money(i.discount)}</td><td><b>${money(i.total)}</b></td><td>${returnButton(i, returned.get(i.id))}</td></tr>`).join("");
    return `<tr class="bill-items" id="${esc(billItemsId(bill.key))}" data-bill-items="${esc(bill.key)}"><td colspan="${BILL_COLUMNS}"><div class="bill-items-frame">${ledgerTable(heads, rows)}</div></td></tr>`;
  }
  function drawBills(el, type) {
    const trade = TRADES[type];
    const shown2 = BILL_LISTS[type];
    const returned = returnedByRecord(type);
    const opened = openedRows(trade.list);
    const bills = billsOf(state()[trade.list]);
    for (const bill of bills) {
      const head = bill.items[0];
      bill.invoice = head.invoice;
      bill.date = head.date;
      bill.party = head[trade.party];
    }
    const byKey = new Map(bills.map((b) => [b.key, b]));
    const row4 = (bill) => {
      const sums = billSums(bill.items);
      const isOpen = opened.has(bill.key);
      return `<tr data-bill="${esc(bill.key)}">${tradeInvoiceCell(bill.invoice)}<td>${esc(bill.party)}</td><td>${esc(fmtDate(bill.date))}</td>${billItemsCell(bill, returned, isOpen)}<td><b>${money(sums.total)}</b></td><td>${money(sums.paid)}</td>${dueCell(sums.due)}<td>${shown2.prints ? `<button type="button" class="secondary" data-print="${esc(bill.items[0].id)}">প্রিন্ট</button> ` : ""}${billReturnButton(bill, returned)}</td></tr>${isOpen ? billItemsRow(type, bill, returned) : ""}`;
    };
    const toggle = (root, key, open) => {
      const bill = byKey.get(key);
      const button = $(`[data-bill-open="${CSS.escape(key)}"]`, root);
      if (!bill || !button) return null;
      const tr = button.closest("tr");
      const next = tr.nextElementSibling;
      const isOpen = Boolean(next && next.dataset.billItems === key);
      if (open && !isOpen) {
        tr.insertAdjacentHTML("afterend", billItemsRow(type, bill, returned));
        opened.add(key);
        bindItems(tr.nextElementSibling);
      } else if (!open && isOpen) {
        next.remove();
        opened.delete(key);
      }
      button.setAttribute("aria-expanded", String(open));
      return open ? tr.nextElementSibling : null;
    };
    const bindItems = (root) => bindRowButtons(root, "return", (id) => returnForm(type, id));
    drawList(el, trade.list, {
      list: bills,
      heads: ["চালান", shown2.partyHead, "তারিখ", "পণ্য", "মোট", shown2.paidHead, "বাকি", "অ্যাকশন"],
      row: row4,
      text: (bill) => [bill.invoice, bill.party, bill.date, fmtDate(bill.date), ...bill.items.map((i) => i.fabric)],
      bind: (root) => {
        for (const button of $$("[data-bill-open]", root)) {
          button.onclick = () => toggle(root, button.dataset.billOpen, button.getAttribute("aria-expanded") !== "true");
        }
        bindRowButtons(root, "bill-return", (key) => {
          const items = toggle(root, key, true);
          const first = items && $("[data-return]:not([disabled])", items);
          if (first) first.focus();
        });
        if (shown2.prints) bindRowButtons(root, "print", (id) => printInvoice(id));
        bindItems(root);
      }
    });
  }

  // client/src/pages/purchases.js
  function renderPurchases(el) {
    setActions('<button type="button" class="primary" data-add="purchase">+ নতুন ক্রয়</button>');
    $('#pageActions [data-add="purchase"]').onclick = () => purchaseForm();
    drawBills(el, "purchase");
  }
  var purchasesPage = { id: "purchases", icon: "⇣", bn: "ক্রয় হিসাব", en: "Purchases", render: renderPurchases };

  // client/src/pages/reports.js
  var REPORT_BLOCK = 100;
  var REPORT_LINE_PX = 31;
  function reportBlocks(lines) {
    let html = "";
    for (let at = 0; at < lines.length; at += REPORT_BLOCK) {
      const block = lines.slice(at, at + REPORT_BLOCK);
      html += `<div class="reportblock" style="contain-intrinsic-size:auto ${block.length * REPORT_LINE_PX}px">${block.join("")}</div>`;
    }
    return html;
  }
  function renderReports(el) {
    setActions('<button class="primary" type="button" data-act="print">পিডিএফ/প্রিন্ট</button><button id="csvBtn" class="secondary" type="button">CSV এক্সপোর্ট</button><button class="secondary" type="button" data-act="cashbook">ক্যাশ বই</button><button class="secondary" type="button" data-act="accountbook">অ্যাকাউন্টের হিসাব</button><button class="secondary" type="button" data-act="cheques">চেক</button>');
    $('#pageActions [data-act="print"]').onclick = () => window.print();
    $("#csvBtn").onclick = () => exportCSV();
    $('#pageActions [data-act="cashbook"]').onclick = () => openCashbook();
    $('#pageActions [data-act="accountbook"]').onclick = () => openAccountBook();
    $('#pageActions [data-act="cheques"]').onclick = () => openCheques();
    const bounds = periodBounds();
    const archives = bounds ? archivesFor(bounds.from, bounds.to) : [];
    if (!archives) {
      el.innerHTML = periodBar() + ARCHIVE_WAIT;
      bindPeriodBar();
      return;
    }
    const books2 = periodBooks(bounds, archives);
    const allTime = books2 === state();
    const f = shopFigures(books2);
    const salesByProduct = allTime ? carriedSums(books2, "productSales") : /* @__PURE__ */ new Map();
    for (const s of books2.sales) salesByProduct.set(s.fabricId, (salesByProduct.get(s.fabricId) ?? 0) + num(s.total));
    for (const r of books2.returns || []) {
      if (r && r.type === "sale") salesByProduct.set(r.fabricId, (salesByProduct.get(r.fabricId) ?? 0) - num(r.amount));
    }
    const productLines = reportBlocks(state().fabrics.map((p) => reportLine(
      `${esc(p.name)} (${esc(p.color)})`,
      money(salesByProduct.get(p.id) ?? 0)
    )));
    const expenses = expenseTotals(books2.expenses);
    if (allTime) for (const [category, total] of carriedSums(books2, "expenseCategories")) expenses.set(category, (expenses.get(category) || 0) + total);
    const expenseLines = Array.from(expenses, ([category, total]) => reportLine(esc(category), money(total))).join("");
    el.innerHTML = periodBar() + '<div class="grid g3">' + reportCard("বিক্রয় সারাংশ", reportLine("মোট বিক্রয়", money(f.salesTotal)) + reportLine("আদায়", money(f.salesReceived)) + reportLine("পার্টির বাকি", money(f.customerDues))) + reportCard("ক্রয় সারাংশ", reportLine("মোট ক্রয়", money(f.purchasesTotal)) + reportLine("পরিশোধ", money(f.purchasesPaid)) + reportLine("সাপ্লায়ার বাকি", money(f.supplierDues))) + reportCard("ব্যবসার অবস্থা", reportLine("স্টক মূল্য", money(f.stockValue)) + reportLine("খরচ", money(f.expensesTotal), "var(--red)") + reportLine("নগদ মার্জিন", money(f.margin), figureColor(f.margin, "var(--green)")), "profit") + '</div><div class="grid g2" style="margin-top:10px">' + reportCard("পণ্য অনুযায়ী বিক্রয়", productLines) + reportCard("খরচ বিশ্লেষণ", expenseLines) + `</div><div class="accounts-report">${accountsReportCard(periodBounds(), books2)}</div>` + profitSection(books2);
    bindPeriodBar();
  }
  function plainNumber(n) {
    const text2 = String(n);
    const m = /^(-?)(\d+)(?:\.(\d+))?e([+-]\d+)$/.exec(text2);
    if (!m) return text2;
    const [, sign, whole, fraction = "", exponent] = m;
    const digits = whole + fraction;
    const point = whole.length + Number(exponent);
    if (point <= 0) return `${sign}0.${"0".repeat(-point)}${digits}`;
    if (point >= digits.length) return `${sign}${digits}${"0".repeat(point - digits.length)}`;
    return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
  }
  function csvValue(value2) {
    if (value2 === void 0 || value2 === null) return "";
    if (typeof value2 === "number") return plainNumber(value2);
    if (typeof value2 === "object") return JSON.stringify(value2);
    return String(value2);
  }
  var CSV_HEADER = ["Invoice", "Date", "Customer", "Product", "Quantity", "Rate", "Total", "Paid", "Due"];
  var CSV_FIELDS = ["invoice", "date", "customer", "fabric", "yards", "rate", "total", "paid", "due"];
  function exportCSV() {
    const rows = [CSV_HEADER, ...state().sales.map((s) => CSV_FIELDS.map((key) => csvValue(s[key])))];
    const text2 = rows.map((row4) => row4.map((v) => `"${v.replace(/"/g, '""')}"`).join(",")).join("\n");
    downloadText("hardware-shop-sales.csv", `\uFEFF${text2}`, "text/csv");
  }
  var REPORT_PERIODS = [
    ["all", "সব সময়"],
    ["today", "আজ"],
    ["month", "এই মাস"],
    ["lastMonth", "গত মাস"],
    ["year", "এই বছর"],
    ["range", "নির্দিষ্ট সময়"]
  ];
  var reportPeriod = { choice: "all", from: "", to: "" };
  function periodBounds(period = reportPeriod, day = today()) {
    switch (period.choice) {
      case "today":
        return { from: day, to: day };
      case "month":
        return { from: `${day.slice(0, 7)}-01`, to: monthEnd(day) };
      case "lastMonth": {
        const first = shiftMonths(`${day.slice(0, 7)}-01`, -1);
        return { from: first, to: monthEnd(first) };
      }
      case "year":
        return { from: `${day.slice(0, 4)}-01-01`, to: `${day.slice(0, 4)}-12-31` };
      case "range":
        return { from: period.from || "", to: period.to || "" };
      default:
        return null;
    }
  }
  function periodBar() {
    const p = reportPeriod;
    const options = REPORT_PERIODS.map(([value2, text2]) => `<option value="${value2}"${value2 === p.choice ? " selected" : ""}>${text2}</option>`).join("");
    const range = p.choice === "range" ? `<div class="field"><label for="periodFrom">শুরুর তারিখ</label><input id="periodFrom" type="date" value="${esc(p.from)}"></div><div class="field"><label for="periodTo">শেষ তারিখ</label><input id="periodTo" type="date" value="${esc(p.to)}"></div>` : "";
    const bounds = periodBounds();
    const shown2 = bounds ? `${fmtDate(bounds.from) || "শুরু"} — ${fmtDate(bounds.to) || "আজ"}` : "সব লেনদেন";
    return `<div class="card period-bar" style="margin-bottom:10px"><div class="grid g3"><div class="field"><label for="reportPeriod">সময়কাল</label><select id="reportPeriod">${options}</select></div>${range}</div><div class="small">${esc(shown2)}</div></div>`;
  }
  function bindPeriodBar() {
    $("#reportPeriod").onchange = (event) => {
      reportPeriod = { ...reportPeriod, choice: event.target.value };
      renderPage();
    };
    for (const [id, key] of [["#periodFrom", "from"], ["#periodTo", "to"]]) {
      const input2 = $(id);
      if (input2) input2.onchange = () => {
        reportPeriod = { ...reportPeriod, [key]: input2.value };
        renderPage();
      };
    }
  }
  var BREAKDOWN_ROWS = 20;
  var breakdownOpen = /* @__PURE__ */ new Set();
  function breakdownCard(name, heading, heads, rows) {
    const open = breakdownOpen.has(name);
    const shown2 = open ? rows : rows.slice(0, BREAKDOWN_ROWS);
    const more = rows.length > BREAKDOWN_ROWS ? `<button type="button" class="secondary" data-breakdown="${name}" style="margin-top:8px">${open ? "কম দেখুন" : `সব দেখুন (${numText(rows.length)})`}</button>` : "";
    const body = shown2.map((cells) => `<tr>${cells.map((c) => `<td>${c}</td>`).join("")}</tr>`).join("");
    return `<div class="card"><h3>${heading}</h3><div class="tablewrap">${ledgerTable(heads, body)}</div>${more}</div>`;
  }
  var MONTH_FORMAT = new Intl.DateTimeFormat("bn-BD", { month: "long", year: "numeric", timeZone: "UTC" });
  function profitReports(books2) {
    const sales = salesLookup(books2);
    const p = profitFigures(books2, sales);
    const card = reportCard(
      "লাভ-ক্ষতি (ক্রয়মূল্যে)",
      reportLine("বিক্রয়", money(p.sales)) + reportLine("ফেরত", money(p.returned)) + reportLine("বিক্রিত পণ্যের ক্রয়মূল্য", money(p.cost)) + reportLine("মোট লাভ", money(p.gross), figureColor(p.gross, "var(--green)")) + reportLine("খরচ", money(p.expenses), "var(--red)") + adjustmentLine(books2, p.adjustments) + reportLine("নিট লাভ", money(p.net), figureColor(p.net, "var(--green)"))
    );
    const labels = new Map(state().fabrics.map((f) => [f && f.id, f && `${f.name} (${f.color})`]));
    const closed = (grouping) => books2 === state() ? carriedRows(books2, grouping) : [];
    const byProduct = profitBy(books2, (s) => s.fabricId && labels.has(s.fabricId) ? labels.get(s.fabricId) : s.fabric ?? "", null, { closedRows: closed("product"), sales }).sort((a, b) => b.sales - a.sales);
    const customerNames = new Map(state().customers.map((c) => [c && c.id, c && c.name]));
    const byCustomer = profitBy(books2, (s) => s.customerId && customerNames.has(s.customerId) ? customerNames.get(s.customerId) : s.customer ?? "", null, { closedRows: closed("customer"), sales }).sort((a, b) => b.sales - a.sales);
    const byMonth = profitBy(books2, (s) => (s.date || "").slice(0, 7), (r) => (r.date || "").slice(0, 7), { closedRows: closed("month"), sales }).sort((a, b) => a.key < b.key ? -1 : a.key > b.key ? 1 : 0);
    const monthName = (key) => /^\d{4}-\d{2}$/.test(key) ? MONTH_FORMAT.format(/* @__PURE__ */ new Date(`${key}-01T00:00:00Z`)) : key;
    const figures = (r) => [money(r.sales), money(r.returned), money(r.cost), `<b>${money(r.profit)}</b>`];
    const heads = ["বিক্রয়", "ফেরত", "ক্রয়মূল্য", "লাভ"];
    return `<div class="grid g2" style="margin-top:10px">${card}` + breakdownCard("month", "মাস অনুযায়ী বিক্রয় ও লাভ", ["মাস", ...heads], byMonth.map((r) => [esc(monthName(r.key)), ...figures(r)])) + '</div><div class="grid g2" style="margin-top:10px">' + breakdownCard("product", "পণ্য অনুযায়ী বিক্রয় ও লাভ", ["পণ্য", ...heads], byProduct.map((r) => [esc(r.key), ...figures(r)])) + breakdownCard("customer", "ক্রেতা অনুযায়ী বিক্রয় ও লাভ", ["ক্রেতা", ...heads], byCustomer.map((r) => [esc(r.key), ...figures(r)])) + "</div>";
  }
  var profitDrawing = 0;
  function profitSection(books2) {
    const drawing = ++profitDrawing;
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(async () => {
      await costBookSoon();
      const holder = $("#profitReports");
      if (drawing !== profitDrawing || !holder || currentPage() !== "reports") return;
      holder.innerHTML = profitReports(books2);
      bindProfitReports(holder);
      performance.mark("profit shown");
    }, 0)));
    return '<div id="profitReports"><div class="empty">লাভের হিসাব তৈরি হচ্ছে…</div></div>';
  }
  function bindProfitReports(el) {
    bindRowButtons(el, "breakdown", (name) => {
      if (breakdownOpen.has(name)) breakdownOpen.delete(name);
      else breakdownOpen.add(name);
      const holder = $("#profitReports");
      const bounds = periodBounds();
      holder.innerHTML = profitReports(periodBooks(bounds, bounds && archivesFor(bounds.from, bounds.to) || []));
      bindProfitReports(holder);
    });
  }
  var reportsPage = { id: "reports", icon: "◫", bn: "রিপোর্ট", en: "Reports", render: renderReports };

  // client/src/pages/sales.js
  function renderSales(el) {
    setActions('<button type="button" class="primary" data-add="sale">+ নতুন বিক্রয়</button><button type="button" class="secondary" data-act="quotes">দর প্রস্তাব</button>');
    $('#pageActions [data-add="sale"]').onclick = () => saleForm();
    $('#pageActions [data-act="quotes"]').onclick = () => openPage("quotes");
    const held = heldBillsSection((bill) => saleForm(bill));
    el.innerHTML = `${held.html}<div class="sale-bills"></div>`;
    held.bind(el);
    drawBills($(".sale-bills", el), "sale");
  }
  var salesPage = { id: "sales", icon: "৳", bn: "বিক্রয় হিসাব", en: "Sales", render: renderSales };

  // client/src/pages/collection.js
  function collectionForm() {
    const customers = choosable(state().customers).filter((c) => num(c.due) > 0).sort((a, b) => num(b.due) - num(a.due));
    if (!customers.length) {
      toast("কোনো ক্রেতার কাছে বাকি নেই", true);
      return;
    }
    const options = customers.map((c) => [choiceValue(c, c.name), `${c.name} — বাকি ${money(c.due)}`]);
    modal("বাকি আদায়: ক্রেতা বাছাই", selectField("ক্রেতা", "customer", options, options[0][0], "full"), () => {
    }, void 0, {
      submitText: "পরবর্তী",
      choose: (data) => {
        const chosen2 = customers.find((c) => choiceValue(c, c.name) === data.get("customer"));
        if (chosen2) customerPaymentForm(chosen2.id);
      }
    });
    const select = $('#modalBody select[name="customer"]');
    addChoiceFilter(select, "নাম বা ফোন দিয়ে খুঁজুন", (value2) => {
      const c = customers.find((x) => choiceValue(x, x.name) === value2);
      return c ? c.phone : "";
    });
  }

  // client/src/core/pin.js
  var PIN_ITERATIONS = 15e4;
  var SALT_BYTES = 16;
  var HASH_BITS = 256;
  function pinShapeOk(pin) {
    return /^\d{4,6}$/.test(String(pin ?? ""));
  }
  function toHex(bytes) {
    return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  }
  function fromHex(text2) {
    const pairs = String(text2 || "").match(/../g) || [];
    return new Uint8Array(pairs.map((p) => parseInt(p, 16)));
  }
  async function derive(pin, salt, iterations) {
    const key = await crypto.subtle.importKey("raw", new TextEncoder().encode(String(pin)), "PBKDF2", false, ["deriveBits"]);
    const bits = await crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt, iterations }, key, HASH_BITS);
    return toHex(new Uint8Array(bits));
  }
  async function hashPin(pin, iterations = PIN_ITERATIONS) {
    const salt = crypto.getRandomValues(new Uint8Array(SALT_BYTES));
    return { algorithm: "PBKDF2-SHA-256", iterations, salt: toHex(salt), hash: await derive(pin, salt, iterations) };
  }
  async function pinMatches(pin, stored) {
    if (!stored || !stored.hash || !stored.salt || !(Number(stored.iterations) > 0)) return false;
    const hash = await derive(pin, fromHex(stored.salt), Number(stored.iterations));
    return hash === stored.hash;
  }

  // client/src/pages/people.js
  var HONEST_NOTE = "পিন সৎ মানুষকে সৎ রাখে, এর বেশি নয়: যিনি অ্যাপের ডেটা ফোল্ডার বা ব্রাউজারের স্টোরেজ খুলতে পারেন, তিনি খাতা পড়তে ও বদলাতে পারেন। খাতা এনক্রিপ্ট করা হয় না।";
  function peopleCard() {
    const doc = state();
    const inForce = peopleInForce(doc);
    const rows = people(doc).map((p) => `<tr><td><b>${esc(p.name)}</b></td><td>${esc(roleName(p.role))}</td><td>${p.pin && p.pin.hash ? "আছে" : "নেই"}</td><td><button class="secondary" type="button" data-person-pin="${esc(p.id)}">পিন বদলান</button> <button class="secondary" type="button" data-person-remove="${esc(p.id)}">সরান</button></td></tr>`).join("");
    return '<section id="peopleCard" class="card settings" aria-labelledby="peopleHead"><h3 id="peopleHead">লোকজন ও পিন</h3>' + (inForce ? '<p class="muted">প্রতিটি কাজ কে করেছেন তা কার্যকলাপের তালিকায় থাকে। বিক্রয়কর্মী ক্রয়, ফেরত, ক্রয়মূল্যের নিচে বিক্রয় বা সীমার বেশি খরচ করতে গেলে মালিকের পিন লাগে।</p>' : '<p class="muted">মালিক নিজের পিন ঠিক না করা পর্যন্ত অ্যাপ আগের মতোই খোলা থাকে। পিন ঠিক করলে শুরুতে ও কিছুক্ষণ কাজ না হলে কে কাজ করছেন তা পিন দিয়ে জানতে চাওয়া হয়।</p>') + `<p class="notice people-honest">${HONEST_NOTE}</p>` + (rows ? `<div class="tablewrap">${ledgerTable(["নাম", "ভূমিকা", "পিন", ""], rows)}</div>` : "") + (inForce ? '<form id="peopleLimits" class="formgrid" novalidate>' + field("কাজ না হলে লক (মিনিট)", "idleMinutes", idleMinutes(doc), "number") + field("বিক্রয়কর্মীর খরচের সীমা (টাকা)", "staffExpenseLimit", expenseLimit(doc), "number") + '<div class="full actionrow"><button class="primary" type="submit">সীমা সংরক্ষণ</button></div></form>' : "") + '<div class="actionrow">' + (inForce ? '<button id="addPersonBtn" class="primary" type="button">+ লোক যোগ করুন</button><button id="activityBtn" class="secondary" type="button">কার্যকলাপের তালিকা</button>' : '<button id="ownerPinBtn" class="primary" type="button">মালিকের পিন ঠিক করুন</button>') + "</div></section>";
  }
  function bindPeopleCard(el) {
    const card = $("#peopleCard", el);
    if (!card) return;
    if ($("#ownerPinBtn", card)) $("#ownerPinBtn", card).onclick = () => ownerPinForm();
    if ($("#addPersonBtn", card)) $("#addPersonBtn", card).onclick = () => personForm();
    if ($("#activityBtn", card)) $("#activityBtn", card).onclick = () => openPage("activity");
    if ($("#peopleLimits", card)) $("#peopleLimits", card).onsubmit = (event) => {
      event.preventDefault();
      saveLimits(new FormData(event.target));
    };
    bindRowButtons(card, "person-pin", (id) => pinForm(id));
    bindRowButtons(card, "person-remove", (id) => removePerson(id));
  }
  var pinFields = () => field("পিন (৪ থেকে ৬ অঙ্ক)", "pin", "", "password") + field("আবার পিন", "pinAgain", "", "password");
  async function newPin(data) {
    const pin = String(data.get("pin") || "").trim();
    if (!pinShapeOk(pin)) throw new Error("পিন ৪ থেকে ৬ অঙ্কের হবে");
    if (pin !== String(data.get("pinAgain") || "").trim()) throw new Error("দুবার লেখা পিন মেলেনি");
    return hashPin(pin);
  }
  function ownerPinForm() {
    const id = uid("P");
    modal(
      "মালিকের পিন ঠিক করুন",
      field("মালিকের নাম", "name", state().settings.owner || "", "text", "full") + pinFields(),
      async (data) => {
        const pin = await newPin(data);
        state().people.push({ id, name: String(data.get("name")).trim(), role: "owner", pin });
      },
      null,
      {
        // The change is the owner's own, and is recorded as such.
        ask: () => {
          setDuty(id);
          return true;
        },
        doneText: "মালিকের পিন ঠিক হয়েছে"
      }
    );
  }
  function personForm() {
    modal(
      "লোক যোগ করুন",
      field("নাম", "name", "", "text", "full") + selectField("ভূমিকা", "role", ROLES.map(([value2, text2]) => [value2, text2]), "salesman") + pinFields(),
      async (data) => {
        const pin = await newPin(data);
        const role = ROLES.some(([r]) => r === data.get("role")) ? data.get("role") : "salesman";
        state().people.push({ id: uid("P"), name: String(data.get("name")).trim(), role, pin });
      },
      null,
      { doneText: "নতুন লোক যোগ হয়েছে" }
    );
  }
  function pinForm(id) {
    const person = people(state()).find((p) => p.id === id);
    if (!person) return;
    modal(`পিন বদলান: ${person.name}`, pinFields(), async (data) => {
      const pin = await newPin(data);
      const at = state().people.findIndex((p) => p && p.id === id);
      if (at < 0) throw new Error("লোকটিকে আর খাতায় পাওয়া যায়নি");
      state().people[at] = { ...state().people[at], pin };
    }, null, { doneText: "পিন বদলানো হয়েছে" });
  }
  function removePerson(id) {
    const person = people(state()).find((p) => p.id === id);
    if (!person) return;
    const me = dutyPerson();
    if (me && me.id === id) {
      commitAndShow(() => {
        throw new Error("দায়িত্বে থাকা অবস্থায় নিজেকে সরানো যায় না");
      }, "");
      return;
    }
    if (!confirm(`${person.name}-কে সরাবেন? তাঁর পিন আর কাজ করবে না।`)) return;
    commitAndShow(() => {
      const at = state().people.findIndex((p) => p && p.id === id);
      if (at >= 0) state().people[at] = { ...state().people[at], removed: true };
    }, `${person.name}-কে সরানো হয়েছে`);
  }
  function saveLimits(data) {
    const minutes = Math.round(num(data.get("idleMinutes")));
    commitAndShow(() => {
      if (!(minutes >= 1)) throw new Error("লকের সময় অন্তত ১ মিনিট হবে");
      Object.assign(state().settings, { idleMinutes: minutes, staffExpenseLimit: Math.max(0, num(data.get("staffExpenseLimit"))) });
    }, `সংরক্ষণ হয়েছে: ${numText(minutes)} মিনিটে লক, খরচের সীমা ${money(Math.max(0, num(data.get("staffExpenseLimit"))))}`);
  }

  // client/src/model/closing.js
  var inside = (range) => (r) => r && typeof r.date === "string" && r.date >= range.from && r.date <= range.to && !chequeStillOpen(r, range.to);
  function chequeStillOpen(r, last) {
    const cheque = chequeOf(r);
    return Boolean(cheque) && (cheque.status === "pending" || (cheque.clearedOn || "") > last || (cheque.bouncedOn || "") > last);
  }
  function yearRecords(doc, range) {
    const closed = {};
    const within = inside(range);
    for (const key of DATED_LISTS) closed[key] = (doc[key] || []).filter(within);
    return closed;
  }
  function profitRows(books2, sales, fields, keyOf2, returnKeyOf) {
    const rows = profitBy(books2, keyOf2, returnKeyOf, { sales });
    return rows.map((r) => ({ ...Object.fromEntries(JSON.parse(r.key).map((v, i) => [fields[i], v])), sales: r.sales, returned: r.returned, cost: r.cost }));
  }
  function productSales(books2) {
    const totals = /* @__PURE__ */ new Map();
    for (const s of books2.sales) if (s && s.fabricId) totals.set(s.fabricId, (totals.get(s.fabricId) ?? 0) + num(s.total));
    for (const r of books2.returns) {
      if (r && r.type === "sale" && r.fabricId) totals.set(r.fabricId, (totals.get(r.fabricId) ?? 0) - num(r.amount));
    }
    return [...totals];
  }
  function accountsMoved(doc, books2) {
    const moved = /* @__PURE__ */ new Map();
    for (const m of moneyMovements({ ...books2, accounts: doc.accounts })) {
      const account = accountById(doc, m.accountId);
      if (account && account.openingDate && m.date < account.openingDate) continue;
      const row4 = moved.get(m.accountId) || { net: 0, in: 0, out: 0 };
      row4.net += m.amount;
      if (m.amount > 0) row4.in += m.amount;
      else row4.out -= m.amount;
      moved.set(m.accountId, row4);
    }
    const pairs = (key) => [...moved].map(([id, row4]) => [id, toPaisa(row4[key])]);
    return { accounts: pairs("net"), accountsIn: pairs("in"), accountsOut: pairs("out") };
  }
  function lastCount(books2) {
    const counted = books2.cashDays.filter((d) => d && d.counted !== void 0 && d.date).sort((a, b) => a.date < b.date ? 1 : a.date > b.date ? -1 : 0)[0];
    return counted ? { date: counted.date, counted: num(counted.counted) } : null;
  }
  function customerOf(sale, byId, byName) {
    const id = sale.customerId;
    return id !== void 0 && id !== null && id !== "" ? byId.get(id) : byName.get(sale.customer);
  }
  function carriedRestsOf(doc, closedSales, openSales) {
    const owing = doc.customers.filter((c) => c && num(c.due) > 0);
    const byId = /* @__PURE__ */ new Map();
    const byName = /* @__PURE__ */ new Map();
    for (const c of owing) {
      if (!byId.has(c.id)) byId.set(c.id, c);
      if (!byName.has(c.name)) byName.set(c.name, c);
    }
    const left = new Map(owing.map((c) => [c, num(c.due)]));
    for (const s of openSales) {
      const c = s && customerOf(s, byId, byName);
      if (c) left.set(c, left.get(c) - Math.max(0, num(s.total) - num(s.paid)));
    }
    const salesOf = /* @__PURE__ */ new Map();
    for (const s of closedSales) {
      const c = s && customerOf(s, byId, byName);
      if (!c) continue;
      if (!salesOf.has(c)) salesOf.set(c, []);
      salesOf.get(c).push(s);
    }
    const rests = [];
    for (const [c, sales] of salesOf) {
      let owed = left.get(c);
      if (owed < 5e-3) continue;
      sales.sort((a, b) => a.date < b.date ? 1 : a.date > b.date ? -1 : 0);
      const who = { customerId: c.id, customer: c.name };
      for (const s of sales) {
        const rest = Math.max(0, num(s.total) - num(s.paid));
        if (!rest) continue;
        rests.push({ ...who, date: s.date, rest });
        owed -= rest;
        if (owed < 5e-3) break;
      }
      if (owed >= 5e-3) rests.push({ ...who, date: sales[sales.length - 1].date, rest: 0 });
    }
    return rests;
  }
  function stampedReturn(r, year, sources, costs) {
    const found = r && !r.closedSource && sources.get(returnSourceId(r));
    if (!found || found[1] === year) return r;
    const copy = { ...found[0] };
    if (r.type === "sale" && typeof copy.cost !== "number") copy.cost = costs.sale.get(found[0]) ?? 0;
    return { ...r, closedSource: copy };
  }
  function withCosts(closed, costs) {
    const sales = closed.sales.map((s) => s && typeof s.cost !== "number" && costs.sale.has(s) ? { ...s, cost: costs.sale.get(s) } : s);
    const returns = closed.returns.map((r) => r && costs.saleReturn.has(r) ? { ...r, cost: costs.saleReturn.get(r) } : r);
    return { sales, returns };
  }
  var COUNTED2 = ["sales", "purchases", "payments", "expenses", "returns", "cashDays", "transfers", "stockMoves", "stockCounts"];
  async function planCloses(ranges, closedOn) {
    const doc = state();
    const states = await costStatesAt(ranges.map((r) => r.to));
    const costs = costBook();
    const sales = salesLookup(doc);
    const last = ranges[ranges.length - 1];
    const within = inside({ from: ranges[0].from, to: last.to });
    const years = ranges.map((range) => yearRecords(doc, range));
    const sources = /* @__PURE__ */ new Map();
    years.forEach((closed, i) => {
      for (const r of [...closed.sales, ...closed.purchases]) if (r) sources.set(r.id, [r, i]);
    });
    const plans = [];
    for (const [i, range] of ranges.entries()) {
      const closed = years[i];
      const after = (s) => s && typeof s.date === "string" && s.date > range.to;
      const later = [...doc.sales.filter(after), ...openingDuesAsSales((doc.openingDues || []).filter(after))];
      const entry = yearEntry(doc, sales, range, closed, later, states[i], closedOn);
      const kept = withCosts(closed, costs);
      kept.returns = kept.returns.map((r) => stampedReturn(r, i, sources, costs));
      plans.push({ entry, archived: { kind: "closed-year", from: range.from, to: range.to, closedOn, entry, ...closed, ...kept } });
      await nextTask();
    }
    const working = { ...doc, closedYears: [...closedYears(doc), ...plans.map((p) => p.entry)] };
    for (const key of DATED_LISTS) working[key] = (doc[key] || []).filter((r) => !within(r));
    working.returns = working.returns.map((r) => stampedReturn(r, -1, sources, costs));
    return { plans, working };
  }
  function yearEntry(doc, sales, range, closed, later, costStates, closedOn) {
    const books2 = { ...doc, ...closed };
    const f = shopFigures(books2);
    const p = profitFigures(books2, sales);
    return {
      from: range.from,
      to: range.to,
      archive: archiveName(range),
      closedOn,
      counts: Object.fromEntries(COUNTED2.map((k) => [k, closed[k].length])),
      bills: { sales: billHeads(closed.sales).length, purchases: billHeads(closed.purchases).length, quotes: (closed.quotes || []).length },
      totals: {
        salesTotal: f.salesTotal,
        salesReceived: f.salesReceived,
        purchasesTotal: f.purchasesTotal,
        purchasesPaid: f.purchasesPaid,
        expensesTotal: f.expensesTotal,
        sales: p.sales,
        returned: p.returned,
        cost: p.cost,
        expenses: p.expenses,
        adjustments: p.adjustments
      },
      productSales: productSales(books2),
      expenseCategories: [...expenseTotals(closed.expenses)],
      profitRows: {
        product: profitRows(books2, sales, ["fabricId", "fabric"], (s) => JSON.stringify([s.fabricId ?? null, s.fabric ?? null])),
        customer: profitRows(books2, sales, ["customerId", "customer"], (s) => JSON.stringify([s.customerId ?? null, s.customer ?? null])),
        month: profitRows(
          books2,
          sales,
          ["date"],
          (s) => JSON.stringify([`${(s.date || "").slice(0, 7)}-01`]),
          (r) => JSON.stringify([`${(r.date || "").slice(0, 7)}-01`])
        )
      },
      ...accountsMoved(doc, books2),
      lastCount: lastCount(closed),
      rests: carriedRestsOf(doc, [...closed.sales, ...openingDuesAsSales(closed.openingDues)], later),
      // By key, so that the same year closed again gives the same archive.
      costs: [...costStates].sort((a, b) => String(a[0]) < String(b[0]) ? -1 : String(a[0]) > String(b[0]) ? 1 : 0)
    };
  }
  function reopened(doc, archived) {
    const latest = latestClosedYear(doc);
    if (!latest || archived.from !== latest.from || archived.to !== latest.to) {
      throw new Error("শুধু সর্বশেষ বন্ধ করা বছরটি আবার খোলা যায়");
    }
    const next = { ...doc, closedYears: closedYears(doc).filter((y) => y !== latest) };
    for (const key of DATED_LISTS) next[key] = (doc[key] || []).concat(Array.isArray(archived[key]) ? archived[key] : []);
    const back = new Set([...next.sales, ...next.purchases].map((r) => r && r.id));
    next.returns = next.returns.map((r) => {
      if (!r || !r.closedSource || !back.has(returnSourceId(r))) return r;
      const rest = { ...r };
      delete rest.closedSource;
      return rest;
    });
    return next;
  }

  // client/src/pages/year-close.js
  var MONTH_NAMES = ["জানুয়ারি", "ফেব্রুয়ারি", "মার্চ", "এপ্রিল", "মে", "জুন", "জুলাই", "আগস্ট", "সেপ্টেম্বর", "অক্টোবর", "নভেম্বর", "ডিসেম্বর"];
  function yearCloseCard() {
    const doc = state();
    const closed = closedYears(doc).sort((a, b) => a.to < b.to ? -1 : 1);
    const closable = closableYears(doc, today());
    const rows = closed.map((y, i) => `<tr><td>${esc(yearLabel(y))}</td><td>${numText(num(y.bills && y.bills.sales))}</td><td>${money(num(y.totals && y.totals.salesTotal))}</td><td>${i === closed.length - 1 ? `<button type="button" class="secondary" data-reopen="${esc(y.to)}">আবার খুলুন</button>` : ""}</td></tr>`).join("");
    const startChoice = selectField("বছরের শুরুর মাস", "yearStartMonth", MONTH_NAMES.map((m, i) => [String(i + 1), m]), String(yearStartMonth(doc)));
    const choice = closable.length ? selectField("যে বছর পর্যন্ত বন্ধ হবে", "closeThrough", closable.map((y) => [y.to, yearLabel(y)]), closable[closable.length - 1].to) + '<div class="full actionrow"><button type="button" class="primary" id="closeYearBtn">বছর সমাপ্ত করুন</button></div>' : '<p class="muted full">বন্ধ করার মতো শেষ হওয়া কোনো বছর নেই।</p>';
    return '<div id="yearCloseCard" class="card settings"><h3>বছর সমাপ্ত করুন</h3><p class="muted">শেষ হওয়া বছরের হিসাব আলাদা আর্কাইভে চলে যায় ও লক হয়; পার্টি, পণ্য, বাকি, স্টক ও অ্যাকাউন্টের জের নতুন বছরে থাকে, সব সময়ের হিসাব একই থাকে।</p>' + (rows ? `<div class="tablewrap">${ledgerTable(["বন্ধ বছর", "বিক্রয় চালান", "মোট বিক্রয়", ""], rows)}</div>` : "") + `<div class="formgrid">${closed.length ? "" : startChoice}${choice}</div></div>`;
  }
  function bindYearCloseCard(el) {
    const start = $('#yearCloseCard select[name="yearStartMonth"]', el);
    if (start) {
      start.onchange = () => commitAndShow(() => {
        state().settings.yearStartMonth = Number(start.value);
      }, "বছরের শুরুর মাস সংরক্ষণ হয়েছে");
    }
    const button = $("#closeYearBtn", el);
    if (button) button.onclick = () => askClose($('#yearCloseCard select[name="closeThrough"]', el).value);
    bindRowButtons($("#yearCloseCard", el), "reopen", () => askReopen());
  }
  function previewRows(years) {
    const doc = state();
    return years.map((y) => {
      const within = (r) => r && r.date >= y.from && r.date <= y.to;
      const books2 = { ...doc };
      for (const key of DATED_LISTS) books2[key] = (doc[key] || []).filter(within);
      const f = shopFigures(books2);
      return `<tr><td>${esc(yearLabel(y))}</td><td>${numText(billHeads(books2.sales).length)}</td><td>${numText(billHeads(books2.purchases).length)}</td><td>${numText(books2.payments.length + books2.expenses.length + books2.returns.length)}</td><td>${money(f.salesTotal)}</td><td>${money(f.purchasesTotal)}</td><td>${money(f.expensesTotal)}</td></tr>`;
    }).join("");
  }
  function accountsAt(day) {
    const doc = state();
    return (doc.accounts || []).filter((a) => a && !a.archived).map((a) => `${esc(a.name)} ${money(accountBalance(doc, a, day))}`).join(", ");
  }
  function askClose(through) {
    const years = closableYears(state(), today()).filter((y) => y.to <= through);
    if (!years.length) return;
    const doc = state();
    const owing = doc.customers.filter((c) => c && num(c.due) > 0);
    const owed = doc.suppliers.filter((s) => s && num(s.due) > 0);
    const stocked = doc.fabrics.filter((f) => f && num(f.yards) > 0);
    const last = years[years.length - 1];
    const body = `<div class="full"><p>নিচের বছরগুলোর বিক্রয়, ক্রয়, লেনদেন, খরচ, ফেরত ও ক্যাশ গণনা আর্কাইভে যাবে এবং লক হবে (পরে "আবার খুলুন" দিয়ে ফেরানো যায়):</p><div class="tablewrap close-years">${ledgerTable(["বছর", "বিক্রয় চালান", "ক্রয় চালান", "অন্যান্য লেনদেন", "মোট বিক্রয়", "মোট ক্রয়", "খরচ"], previewRows(years))}</div><p>${esc(yearLabel(last))} শেষে অ্যাকাউন্টের জের: ${accountsAt(last.to)}।</p><p>নতুন বছরে যা থাকবে: ${numText(owing.length)} জন ক্রেতার বাকি ${money(sum(owing, (c) => c.due))}, ${numText(owed.length)} জন সাপ্লায়ারের পাওনা ${money(sum(owed, (s) => s.due))}, ${numText(stocked.length)}টি পণ্যের স্টক ও গড় ক্রয়মূল্য।</p><p id="closeProgress" class="muted" role="status" aria-live="polite"></p></div>`;
    modal("বছর সমাপ্ত করুন", body, () => closeYears(years), void 0, {
      submitText: "বছর সমাপ্ত করুন",
      doneText: `${numText(years.length)}টি বছর বন্ধ হয়েছে`,
      // The books as they stood before the close are kept as a copy.
      commit: { restore: true }
    });
  }
  function progress(text2) {
    const line = $("#closeProgress");
    if (line) line.textContent = text2;
  }
  async function writeYearArchive(plan, range) {
    for (let number = 1; number < 1e3; number += 1) {
      plan.entry.archive = archiveName(range, number);
      if (await writeArchive(plan.entry.archive, JSON.stringify(plan.archived))) return;
    }
    throw new Error("আর্কাইভের নাম পাওয়া যায়নি");
  }
  async function closeYears(years) {
    progress("হিসাব তৈরি হচ্ছে…");
    const { plans, working } = await planCloses(years, today());
    for (const [i, plan] of plans.entries()) {
      progress(`${yearLabel(years[i])}: আর্কাইভ লেখা হচ্ছে… (${numText(i + 1)}/${numText(plans.length)})`);
      await nextTask();
      await writeYearArchive(plan, years[i]);
    }
    replaceState(working);
    progress("খাতা সংরক্ষণ হচ্ছে…");
  }
  function askReopen() {
    const latest = latestClosedYear(state());
    if (!latest) return;
    modal(
      "বছর আবার খুলুন",
      `<p class="full">${esc(yearLabel(latest))}-এর সব হিসাব আর্কাইভ থেকে খাতায় ফিরে আসবে এবং সেই বছরের লক উঠে যাবে।</p>`,
      async () => {
        const archived = await readArchive(latest.archive);
        replaceState(reopened(state(), archived));
      },
      void 0,
      { submitText: "আবার খুলুন", doneText: `${yearLabel(latest)} আবার খোলা হয়েছে`, commit: { restore: true } }
    );
  }

  // client/src/pages/settings.js
  function settingsInput(label, name, value2, type, cls) {
    const id = `settings${name.charAt(0).toUpperCase()}${name.slice(1)}`;
    return `<div class="field${cls ? ` ${cls}` : ""}"><label for="${id}">${label}</label><input id="${id}" name="${name}" type="${type}" value="${esc(value2)}"></div>`;
  }
  function renderSettings(el) {
    const s = state().settings;
    el.innerHTML = '<form id="settingsForm" class="card settings"><h3>সেটিংস</h3><div class="formgrid">' + settingsInput("প্রতিষ্ঠানের নাম", "businessName", s.businessName, "text", "full") + settingsInput("ঠিকানা", "address", s.address, "text", "full") + settingsInput("মালিক", "owner", s.owner, "text") + settingsInput("ফোন", "phone", s.phone, "text") + settingsInput("Low Stock সীমা (বক্স)", "lowStock", s.lowStock, "number") + '<div class="field"><label for="settingsInvoiceLayout">চালানের মাপ</label><select id="settingsInvoiceLayout" name="invoiceLayout">' + INVOICE_LAYOUTS.map(([value2, label]) => `<option value="${value2}"${(s.invoiceLayout || "a4") === value2 ? " selected" : ""}>${label}</option>`).join("") + '</select></div><div class="full actionrow"><button class="primary" type="submit">সংরক্ষণ</button><button id="resetBtn" class="danger" type="button">ডেমো ডেটা রিসেট</button></div></div></form>' + accountsCard() + peopleCard() + yearCloseCard() + importCard() + backupCard();
    $("#settingsForm").onsubmit = (event) => {
      event.preventDefault();
      saveSettings(new FormData(event.target));
    };
    $("#resetBtn").onclick = () => resetToSample();
    bindAccountsCard(el);
    bindPeopleCard(el);
    bindYearCloseCard(el);
    bindImportCard(el);
    $("#emptyBooksBtn").onclick = () => startEmptyBooks();
    showBackupList();
  }
  async function saveSettings(data) {
    await commitAndShow(() => {
      Object.assign(state().settings, {
        businessName: data.get("businessName"),
        address: data.get("address"),
        owner: data.get("owner"),
        phone: data.get("phone"),
        lowStock: num(data.get("lowStock")),
        invoiceLayout: data.get("invoiceLayout") === "receipt" ? "receipt" : "a4"
      });
    }, "সেটিংস সংরক্ষণ হয়েছে", {
      after: (merged) => {
        applySettings();
        if (merged) renderPage();
        if ($("#backupList")) showBackupList();
      }
    });
  }
  async function resetToSample() {
    if (!confirm("সব Local data মুছে ডেমো ডেটা ফেরত আনবেন?")) return;
    await commitAndShow(() => {
      replaceState(demoBooks());
    }, "ডেমো ডেটা রিসেট হয়েছে", { commit: { restore: true }, after: redrawStored });
  }
  var RESTORED_FROM_FILE = 'রিস্টোর সম্পন্ন। আগের খাতা "স্বয়ংক্রিয় ব্যাকআপ" থেকে ফেরত আনা যাবে';
  function backupCard() {
    const where = IS_DESKTOP ? "অ্যাপের ডেটা ফোল্ডারের backups ফোল্ডারে" : "এই ব্রাউজারের ডেটাবেসে";
    return `<div id="backupCard" class="card settings"><h3>স্বয়ংক্রিয় ব্যাকআপ</h3><p class="muted">প্রতিদিনের প্রথম সংরক্ষণের আগে, আর প্রতিটি রিস্টোর বা নতুন খাতার আগে, খাতার একটি কপি ${where} রাখা হয়। শেষ ৩০ দিনের কপি থাকে; তার আগের ১২ মাসের প্রতি মাসের শেষ কপিও থাকে।</p><div id="backupList"><div class="empty">লোড হচ্ছে…</div></div><div class="actionrow"><button id="emptyBooksBtn" class="danger" type="button">খালি খাতা শুরু করুন</button></div></div>`;
  }
  function backupDateText(date) {
    const [day, time] = String(date).split("T");
    const shown2 = time ? `${fmtDate(day)} ${time.slice(0, 5)}` : fmtDate(day);
    return shown2.replace(/[0-9]/g, (d) => BENGALI_DIGITS[d]);
  }
  function sizeText(bytes) {
    const n = num(bytes);
    if (n < 1024) return `${numText(n)} বাইট`;
    if (n < 1048576) return `${numText(Math.round(n / 1024 * 10) / 10)} KB`;
    return `${numText(Math.round(n / 1048576 * 10) / 10)} MB`;
  }
  var backupListSeq = 0;
  async function showBackupList() {
    const seq3 = ++backupListSeq;
    let html;
    try {
      const copies = await listBackups();
      html = copies.length === 0 ? '<div class="empty">এখনও কোনো কপি নেই</div>' : `<div class="tablewrap">${ledgerTable(["তারিখ", "আকার", ""], copies.map((c) => {
        const when = esc(backupDateText(c.date));
        return `<tr><td>${when}</td><td>${esc(sizeText(c.bytes))}</td><td><button class="secondary" type="button" data-backup-name="${esc(c.name)}" aria-label="রিস্টোর: ${when}">রিস্টোর</button></td></tr>`;
      }).join(""))}</div>`;
    } catch (error) {
      html = `<div class="empty">কপির তালিকা পড়া যায়নি: ${esc(errText(error))}</div>`;
    }
    const el = $("#backupList");
    if (!el || seq3 !== backupListSeq) return;
    el.innerHTML = html;
    bindRowButtons(el, "backup-name", (name) => restoreFromCopy(name));
  }
  function booksSummary(doc) {
    const list = (key) => doc && Array.isArray(doc[key]) ? doc[key] : [];
    const newest = list("sales").reduce((m, s) => s && typeof s.date === "string" && s.date > m ? s.date : m, "");
    return [billHeads(list("sales")).length, billHeads(list("purchases")).length, list("customers").length, list("fabrics").length, newest];
  }
  function replacementTable(heading, incoming) {
    const theirs = booksSummary(incoming);
    const ours = booksSummary(state());
    const shown2 = (values, i) => i < 4 ? numText(values[i]) : fmtDate(values[i]) || "—";
    const rows = ["বিক্রয়", "ক্রয়", "গ্রাহক", "পণ্য", "সর্বশেষ বিক্রয়ের তারিখ"].map((label, i) => `<tr><th scope="row">${label}</th><td>${shown2(theirs, i)}</td><td>${shown2(ours, i)}</td></tr>`).join("");
    return `<div class="full"><div class="tablewrap"><table><thead><tr><th></th><th scope="col">${heading}</th><th scope="col">আজকের খাতা</th></tr></thead><tbody>${rows}</tbody></table></div><p class="muted">${hasStoredBooks() ? 'আজকের খাতা "স্বয়ংক্রিয় ব্যাকআপ"-এ একটি কপি হিসেবে থেকে যাবে।' : "এখনও কোনো খাতা সংরক্ষণ হয়নি: যা দেখা যাচ্ছে তা ডেমো ডেটা, তাই আজকের খাতার কোনো কপি থাকবে না।"}</p></div>`;
  }
  function replaceBooksAfterAsking(title, heading, preview, replacement, submitText, doneText) {
    modal(title, replacementTable(heading, preview), () => {
      replaceState(replacement());
      normalize();
    }, void 0, { submitText, commit: { restore: true }, after: redrawStored, doneText });
  }
  async function restoreFromCopy(name) {
    let doc;
    try {
      doc = await readBackup(name);
      if (!doc || typeof doc !== "object" || Array.isArray(doc)) throw new Error("ব্যাকআপ কপি সঠিক নয়");
    } catch (error) {
      toast(errText(error), true);
      return;
    }
    const parsed = parseBackupName(name);
    const when = parsed ? backupDateText(parsed.time ? `${parsed.date}T${parsed.time}` : parsed.date) : name;
    replaceBooksAfterAsking(
      `ব্যাকআপ রিস্টোর: ${when}`,
      "ব্যাকআপ কপি",
      doc,
      () => structuredClone(doc),
      "রিস্টোর করুন",
      "ব্যাকআপ কপি থেকে রিস্টোর সম্পন্ন"
    );
  }
  function emptyBooks() {
    const doc = { version: state().version === void 0 ? 1 : state().version, settings: { ...state().settings } };
    for (const key of Object.keys(state())) if (Array.isArray(state()[key])) doc[key] = [];
    for (const key of COLLECTIONS) doc[key] = [];
    return doc;
  }
  function startOwnBooks({ firstStart = false } = {}) {
    const s = state().settings;
    const keep = !s.demo;
    modal(
      "নিজের দোকানের খাতা শুরু করুন",
      `<p class="notice full">${firstStart ? "এখনও কোনো খাতা নেই। দোকানের নাম, ঠিকানা ও ফোন দিয়ে নিজের খালি খাতা শুরু করুন, অথবা আগে ডেমো দোকানের খাতা ঘুরে দেখুন।" : `ডেমো দোকানের সব হিসাব সরিয়ে দোকানের নিজের খালি খাতা শুরু হবে${hasStoredBooks() ? ' (ডেমো খাতার একটি কপি "স্বয়ংক্রিয় ব্যাকআপ"-এ থাকবে)' : ""}।`}</p>` + field("দোকানের নাম", "name", keep ? s.businessName : "", "text", "full") + field("ঠিকানা", "address", keep ? s.address : "", "text", "full") + field("ফোন", "phone", keep ? s.phone : "", "tel"),
      (data) => {
        const books2 = emptyBooks();
        delete books2.settings.demo;
        Object.assign(books2.settings, {
          businessName: String(data.get("name")).trim(),
          address: data.get("address"),
          phone: data.get("phone")
        });
        replaceState(books2);
        normalize();
      },
      void 0,
      {
        submitText: "খাতা শুরু করুন",
        cancelText: firstStart ? "ডেমো দেখুন" : "বাতিল",
        commit: { restore: true },
        after: redrawStored,
        doneText: "নিজের খাতা শুরু হয়েছে"
      }
    );
  }
  function startEmptyBooks() {
    replaceBooksAfterAsking(
      "খালি খাতা শুরু করুন",
      "খালি খাতা",
      emptyBooks(),
      emptyBooks,
      "খালি খাতা শুরু করুন",
      "খালি খাতা শুরু হয়েছে"
    );
  }
  async function backup() {
    const names = closedYears(state()).map((y) => y.archive).filter(Boolean);
    let doc = state();
    if (names.length) {
      try {
        const archives = {};
        for (const name of names) archives[name] = await readArchive(name);
        doc = { ...doc, closedArchives: archives };
      } catch (error) {
        toast(`বন্ধ বছরের আর্কাইভ পড়া যায়নি, তাই ব্যাকআপ হয়নি: ${errText(error)}`, true);
        return;
      }
    }
    downloadText(`hardware-shop-backup-${today()}.json`, JSON.stringify(doc, null, 2), "application/json");
    toast("ব্যাকআপ ডাউনলোড হয়েছে");
  }
  async function restoreArchives(doc) {
    const archives = doc.closedArchives;
    delete doc.closedArchives;
    if (!archives || typeof archives !== "object") return;
    for (const [name, archived] of Object.entries(archives)) {
      if (!await writeArchive(name, JSON.stringify(archived))) {
        throw new Error(`"${name}" নামের আর্কাইভে আগে থেকেই অন্য হিসাব আছে, তাই রিস্টোর হয়নি`);
      }
    }
  }
  async function restoreBackup(event) {
    const input2 = event && event.target;
    const file = input2 && input2.files && input2.files[0];
    if (!file) return;
    let text2 = null;
    try {
      text2 = await file.text();
    } catch (error) {
    }
    await commitAndShow(async () => {
      const doc = text2 === null ? null : JSON.parse(text2);
      if (!doc || typeof doc !== "object" || !Array.isArray(doc.fabrics)) throw new Error("not a backup");
      try {
        await restoreArchives(doc);
      } catch (error) {
        throw Object.assign(error, { archive: true });
      }
      replaceState(doc);
      normalize();
    }, RESTORED_FROM_FILE, {
      commit: { restore: true },
      after: redrawStored,
      failure: (error) => error && error.archive ? errText(error) : "ব্যাকআপ ফাইল সঠিক নয়"
    });
    input2.value = "";
  }
  var settingsPage = { id: "settings", icon: "⚙", bn: "সেটিংস", en: "Settings", render: renderSettings };

  // client/src/model/reorder.js
  function latestPurchases(doc) {
    const latest = /* @__PURE__ */ new Map();
    const labels = new Map((doc.fabrics || []).map((f) => [f && productLabel(f), f && f.id]));
    for (const p of doc.purchases || []) {
      if (!p) continue;
      const id = p.fabricId || labels.get(p.fabric);
      const known = latest.get(id);
      if (!known || (p.date || "") > (known.date || "")) latest.set(id, p);
    }
    return latest;
  }
  function suggestedQuantity(product, settings, last) {
    const limit = limitUnits(product, settings);
    if (limit !== null) {
      const need = Math.max(2 * limit - num(product.yards), 0);
      if (hasPacks(product)) {
        const packs = Math.max(1, Math.ceil(need / packSize(product) - 1e-9));
        return { units: packs * packSize(product), packs };
      }
      return { units: Math.max(1, Math.ceil(need - 1e-9)) };
    }
    const boxes = Math.max(1, Math.ceil(2 * num(settings && settings.lowStock) - num(product.rolls)));
    const perBox = num(product.rolls) > 0 ? num(product.yards) / num(product.rolls) : last && num(last.rolls) > 0 ? num(last.yards) / num(last.rolls) : 1;
    return { units: Math.round(boxes * perBox * 1e6) / 1e6, boxes };
  }
  function latestOf(doc, latest, product) {
    const own = latest.get(product.id);
    const code = String(product.code ?? "").trim();
    if (own || !code) return own;
    let found;
    for (const f of doc.fabrics || []) {
      const p = f && f !== product && String(f.code ?? "").trim() === code ? latest.get(f.id) : void 0;
      if (p && (!found || (p.date || "") > (found.date || ""))) found = p;
    }
    return found;
  }
  function reorderList(doc) {
    const latest = latestPurchases(doc);
    const rows = [];
    for (const product of doc.fabrics || []) {
      if (!product || isArchived(product) || !isLow(product, doc.settings)) continue;
      const last = latestOf(doc, latest, product);
      const supplier = last && (doc.suppliers || []).find((s) => s && (last.supplierId ? s.id === last.supplierId : s.name === last.supplier));
      rows.push({
        product,
        supplierId: supplier ? supplier.id : null,
        supplier: supplier ? supplier.name : last && last.supplier || "",
        rate: last ? num(last.rate) : num(product.buyRate),
        ...suggestedQuantity(product, doc.settings, last)
      });
    }
    return rows;
  }
  function bySupplier(rows) {
    const groups = /* @__PURE__ */ new Map();
    for (const row4 of rows) {
      const key = row4.supplierId ?? "";
      if (!groups.has(key)) groups.set(key, { supplierId: row4.supplierId, supplier: row4.supplier, rows: [] });
      groups.get(key).rows.push(row4);
    }
    const list = [...groups.values()];
    return list.filter((g) => g.supplierId).concat(list.filter((g) => !g.supplierId));
  }

  // client/src/pages/reorder.js
  function quantityText(row4) {
    if (row4.packs !== void 0) return `${numText(row4.packs)} ${esc(packName(row4.product))}`;
    if (row4.boxes !== void 0) return `${numText(row4.boxes)} বক্স (${numText(row4.units)} ইউনিট)`;
    return `${numText(row4.units)} ${esc(unitName(row4.product))}`;
  }
  function limitText(product) {
    const limit = limitUnits(product, state().settings);
    return limit === null ? `${numText(state().settings.lowStock)} বক্স` : esc(unitsText(product, limit));
  }
  function groupCard(group, index) {
    const rows = group.rows.map((r) => `<tr><td><b>${esc(r.product.name)}</b> <span class="small mono">${esc(r.product.code)}</span><div class="small">${esc(r.product.godown)}</div></td><td>${esc(stockText(r.product))}</td><td>${limitText(r.product)}</td><td><b>${quantityText(r)}</b></td><td data-needs="profit">${money(r.rate)}/${esc(unitName(r.product))}</td></tr>`).join("");
    const heading = group.supplierId ? esc(group.supplier) : "সাপ্লায়ার জানা নেই";
    const start = group.supplierId ? `<button type="button" class="primary" data-start-purchase="${index}" aria-label="${esc(group.supplier)}: ক্রয় শুরু করুন">ক্রয় শুরু করুন</button>` : "";
    return `<section class="card reorder-group" aria-label="${heading}"><div class="reorder-head"><h3>${heading}</h3>${start}</div><div class="tablewrap">${ledgerTable(["পণ্য", "স্টক", "সীমা", "কেনার পরিমাণ", "শেষ ক্রয় দর"], rows)}</div></section>`;
  }
  function renderReorder(el) {
    setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button><button type="button" class="primary" data-act="print">পিডিএফ/প্রিন্ট</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("fabrics");
    $('#pageActions [data-act="print"]').onclick = () => window.print();
    const groups = bySupplier(reorderList(state()));
    el.innerHTML = groups.length ? `<p class="small">সীমায় বা তার নিচে থাকা পণ্য, শেষ যে সাপ্লায়ার থেকে কেনা হয়েছে তার নামে; পরিমাণ সীমার দ্বিগুণ পর্যন্ত।</p>${groups.map(groupCard).join("")}` : '<div class="empty">কোনো পণ্য সীমার নিচে নেই</div>';
    bindRowButtons(el, "start-purchase", (index) => {
      const group = groups[Number(index)];
      purchaseForm({
        party: group.supplierId,
        lines: group.rows.map((r) => r.packs !== void 0 ? { productId: r.product.id, quantity: r.packs, unit: IN_PACKS } : { productId: r.product.id, quantity: r.units, boxes: r.boxes })
      });
    });
  }
  var reorderPage = { id: "reorder", bn: "রিঅর্ডার তালিকা", en: "Reorder List", menu: () => "fabrics", render: renderReorder };

  // client/src/model/stock-ops.js
  var ADJUST_REASONS = ["হারানো/চুরি", "ভাঙা/নষ্ট", "গণনার ভুল", "অন্যান্য"];
  function storeProducts(doc, store) {
    return (doc.fabrics || []).filter((f) => f && f.godown === store);
  }
  function counterpart(doc, product, to) {
    const there = storeProducts(doc, to);
    const code = String(product.code ?? "").trim();
    const same = code ? (f) => String(f.code ?? "").trim() === code : (f) => f.name === product.name && f.color === product.color;
    return there.find((f) => same(f) && !isArchived(f)) || there.find(same);
  }
  function copyInto(product, to) {
    const copy = {
      id: uid("F"),
      code: product.code,
      name: product.name,
      category: product.category,
      color: product.color,
      colorHex: product.colorHex,
      godown: to,
      rolls: 0,
      yards: 0,
      buyRate: product.buyRate,
      saleRate: product.saleRate
    };
    for (const key of ["unit", "packUnit", "perPack"]) if (product[key] !== void 0) copy[key] = product[key];
    return copy;
  }
  function nextChallan(doc) {
    const taken = (doc.stockMoves || []).length + (doc.closedYears || []).reduce((n, y) => n + num((y.counts || {}).stockMoves), 0);
    return `CH-${String(taken + 1).padStart(4, "0")}`;
  }
  function recordStockMove({ date, from, to, lines, note = "" }) {
    const doc = state();
    if (!from || !to) throw new Error("কোন শাখা/গুদাম থেকে কোথায় যাবে, বেছে নিন");
    if (from === to) throw new Error("একই শাখা/গুদামে স্থানান্তর হয় না");
    if (!doc.godowns.some((g) => g && g.name === to)) throw new Error("গন্তব্যের শাখা/গুদাম পাওয়া যায়নি");
    const byProduct = /* @__PURE__ */ new Map();
    for (const l of lines) byProduct.set(l.productId, roundUnits((byProduct.get(l.productId) || 0) + num(l.units)));
    const wanted = [...byProduct].map(([id, units]) => ({ product: recordWithId("fabrics", id), units })).filter((l) => l.units !== 0);
    if (!wanted.length) throw new Error("অন্তত একটি পণ্যের পরিমাণ দিন");
    for (const { product, units } of wanted) {
      if (!product || product.godown !== from) throw new Error("পণ্যটি এই শাখা/গুদামের নয়");
      if (!(units > 0)) throw new Error("পরিমাণ ঋণাত্মক হতে পারে না");
      if (units > num(product.yards)) throw new Error(`পণ্যের স্টক পর্যাপ্ত নয়: ${productLabel(product)}`);
    }
    checkOpenDate(doc, date);
    const moved = wanted.map(({ product, units }) => ({ product, units, cost: toPaisa(saleCost(product, units, date)) }));
    const record = { id: uid("SM"), challan: nextChallan(doc), date, from, to, lines: [] };
    if (String(note).trim()) record.note = String(note).trim();
    for (const { product, units, cost } of moved) {
      let target = counterpart(doc, product, to);
      if (!target) {
        target = copyInto(product, to);
        doc.fabrics.unshift(target);
      }
      const boxes = num(product.rolls);
      moveStock(product, -units);
      target.yards = roundUnits(num(target.yards) + units);
      target.rolls = num(target.rolls) + Math.max(0, boxes - num(product.rolls));
      settleBoxes(target);
      record.lines.push({ fabricId: product.id, fabric: productLabel(product), toFabricId: target.id, yards: units, cost });
    }
    doc.stockMoves.unshift(record);
    return record;
  }
  function countDifferences(doc, store, counted, reasons = /* @__PURE__ */ new Map()) {
    const lines = [];
    for (const product of storeProducts(doc, store)) {
      if (!counted.has(product.id)) continue;
      const shelf = roundUnits(counted.get(product.id));
      const book = num(product.yards);
      const diff = roundUnits(shelf - book);
      if (diff !== 0) lines.push({ product, book, counted: shelf, diff, reason: reasons.get(product.id) || ADJUST_REASONS[3] });
    }
    return lines;
  }
  function recordStockCount({ date, store, counted, reasons }) {
    const doc = state();
    const lines = countDifferences(doc, store, counted, reasons);
    if (!lines.length) throw new Error("গণনায় বইয়ের হিসাবের সাথে কোনো পার্থক্য নেই");
    for (const line of lines) {
      if (line.counted < 0) throw new Error("গণনার পরিমাণ ঋণাত্মক হতে পারে না");
      if (!ADJUST_REASONS.includes(line.reason)) throw new Error("পার্থক্যের কারণ বেছে নিন");
    }
    checkOpenDate(doc, date);
    const valued = lines.map((l) => ({ ...l, value: toPaisa(saleCost(l.product, l.diff, date)) }));
    const record = {
      id: uid("SC"),
      date,
      godown: store,
      lines: valued.map((l) => ({
        fabricId: l.product.id,
        fabric: productLabel(l.product),
        book: l.book,
        counted: l.counted,
        diff: l.diff,
        reason: l.reason,
        value: l.value
      }))
    };
    for (const l of valued) moveStock(l.product, l.diff);
    doc.stockCounts.unshift(record);
    return record;
  }

  // client/src/pages/stock-count.js
  var counting = { store: "", counted: /* @__PURE__ */ new Map(), reasons: /* @__PURE__ */ new Map() };
  function storeNames() {
    return choosable(state().godowns).map((g) => g.name);
  }
  function row3(f) {
    const typed = counting.counted.has(f.id) ? String(counting.counted.get(f.id)) : "";
    const reason = counting.reasons.get(f.id) || ADJUST_REASONS[0];
    const name = `${f.name} (${f.color})`;
    return `<tr data-count-row="${esc(f.id)}" data-search="${esc(latinDigits([f.name, f.code, f.color, f.category].join(" ").toLowerCase()))}"><td><b>${esc(f.name)}</b><div class="small mono">${esc(f.code)} • ${esc(f.color)}</div></td><td>${esc(stockText(f))}</td><td><input type="number" step="any" min="0" class="count-input" value="${esc(typed)}" aria-label="${esc(name)}: গণনা (${esc(unitName(f))})"></td><td class="count-diff"></td><td><select class="count-reason" aria-label="${esc(name)}: কারণ">${ADJUST_REASONS.map((r) => `<option${r === reason ? " selected" : ""}>${esc(r)}</option>`).join("")}</select></td></tr>`;
  }
  function differences() {
    return countDifferences(state(), counting.store, counting.counted, counting.reasons).map((l) => ({ ...l, value: saleCost(l.product, l.diff, today()) }));
  }
  function renderStockCount(el) {
    setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("fabrics");
    const stores = storeNames();
    if (!stores.includes(counting.store)) counting = { store: stores[0] || "", counted: /* @__PURE__ */ new Map(), reasons: /* @__PURE__ */ new Map() };
    const products = storeProducts(state(), counting.store);
    el.innerHTML = `<div class="card stock-count-head"><div class="grid g3"><div class="field"><label for="countStore">শাখা/গুদাম</label><select id="countStore">${stores.map((s) => `<option${s === counting.store ? " selected" : ""}>${esc(s)}</option>`).join("")}</select></div><div class="field"><label for="countSearch">খুঁজুন</label><input id="countSearch" type="search" autocomplete="off" placeholder="নাম, কোড বা ব্র্যান্ড"></div></div><p class="small">তাকে যা আছে শুধু সেই পণ্যগুলোর পরিমাণ লিখুন; খালি ঘর গোনা হয়নি ধরা হবে।</p></div>` + (products.length ? `<div class="tablewrap stock-count-table">${ledgerTable(["পণ্য", "বইয়ের স্টক", "গণনা", "পার্থক্য", "কারণ"], products.map(row3).join(""))}</div>` : '<div class="empty">এই শাখা/গুদামে কোনো পণ্য নেই</div>') + '<div class="card count-summary" role="status"></div><div class="actionrow"><button type="button" class="primary" data-act="confirmCount" data-needs="stockCount">সমন্বয় নিশ্চিত করুন</button></div>';
    $("#countStore", el).onchange = (event) => {
      counting = { store: event.target.value, counted: /* @__PURE__ */ new Map(), reasons: /* @__PURE__ */ new Map() };
      renderPage();
    };
    $("#countSearch", el).oninput = (event) => {
      const words = latinDigits(event.target.value.toLowerCase()).split(/\s+/).filter(Boolean);
      for (const tr of $$("[data-count-row]", el)) tr.hidden = !words.every((w) => tr.dataset.search.includes(w));
    };
    for (const tr of $$("[data-count-row]", el)) {
      const id = tr.dataset.countRow;
      $(".count-input", tr).oninput = (event) => {
        if (event.target.value.trim() === "") counting.counted.delete(id);
        else counting.counted.set(id, num(event.target.value));
        showDifferences(el);
      };
      $(".count-reason", tr).onchange = (event) => {
        counting.reasons.set(id, event.target.value);
      };
    }
    $('[data-act="confirmCount"]', el).onclick = () => confirmCount();
    showDifferences(el);
  }
  function showDifferences(el) {
    const lines = differences();
    const byId = new Map(lines.map((l) => [l.product.id, l]));
    for (const tr of $$("[data-count-row]", el)) {
      const line = byId.get(tr.dataset.countRow);
      const cell2 = $(".count-diff", tr);
      cell2.textContent = line ? `${line.diff > 0 ? "+" : ""}${unitsText(line.product, line.diff)}` : "";
      cell2.className = `count-diff${line ? line.diff < 0 ? " short" : " over" : ""}`;
    }
    const value2 = lines.reduce((t, l) => t + l.value, 0);
    $(".count-summary", el).innerHTML = lines.length ? `পার্থক্য ${numText(lines.length)}টি পণ্যে <span data-needs="profit">• ক্রয়মূল্যে ${money(value2)}</span>` : "এখনো কোনো পার্থক্য নেই";
  }
  function confirmCount() {
    const lines = differences();
    const rows = lines.map((l) => `<tr><td>${esc(l.product.name)}</td><td>${esc(unitsText(l.product, l.book))}</td><td>${esc(unitsText(l.product, l.counted))}</td><td>${esc(unitsText(l.product, l.diff))}</td><td>${esc(l.reason)}</td><td data-needs="profit">${money(l.value)}</td></tr>`).join("");
    modal(
      "স্টক সমন্বয়",
      `<div class="full">${lines.length ? `<div class="tablewrap">${ledgerTable(["পণ্য", "বইয়ে", "গণনায়", "পার্থক্য", "কারণ", "মূল্য"], rows)}</div>` : '<div class="notice">গণনায় কোনো পার্থক্য নেই</div>'}</div><div class="notice full">${esc(counting.store)}: পণ্যের স্টক গণনার পরিমাণে বদলাবে, পার্থক্য লাভ-ক্ষতিতে "স্টক সমন্বয়" হিসেবে যাবে।</div>` + field("তারিখ", "date", today(), "date"),
      (data) => {
        recordStockCount({ date: data.get("date"), store: counting.store, counted: counting.counted, reasons: counting.reasons });
      },
      void 0,
      { submitText: "নিশ্চিত করুন", doneText: "স্টক সমন্বয় সংরক্ষণ হয়েছে", after: () => {
        counting = { store: counting.store, counted: /* @__PURE__ */ new Map(), reasons: /* @__PURE__ */ new Map() };
        renderPage();
      } }
    );
  }
  var stockCountPage = { id: "stockCount", bn: "স্টক গণনা", en: "Stock Count", menu: () => "fabrics", render: renderStockCount };

  // client/src/pages/stock-moves.js
  function lineUnits(line) {
    const product = recordWithId("fabrics", line.fabricId);
    return product ? unitsText(product, line.yards) : `${numText(line.yards)} ইউনিট`;
  }
  function moveRow(m) {
    const lines = Array.isArray(m.lines) ? m.lines : [];
    return `<tr><td class="mono">${esc(m.challan)}</td><td>${esc(fmtDate(m.date))}</td><td>${esc(m.from)}</td><td>${esc(m.to)}</td><td>${lines.map((l) => `${esc(l.fabric)}: ${esc(lineUnits(l))}`).join("<br>")}</td><td><button type="button" class="secondary" data-challan="${esc(m.id)}" aria-label="${esc(m.challan)} চালান প্রিন্ট">চালান প্রিন্ট</button></td></tr>`;
  }
  function renderStockMoves(el) {
    setActions('<button type="button" class="secondary" data-act="back">← পণ্য মজুত</button><button type="button" class="primary" data-act="newMove" data-needs="stockMove">+ নতুন স্থানান্তর</button>');
    $('#pageActions [data-act="back"]').onclick = () => openPage("fabrics");
    $('#pageActions [data-act="newMove"]').onclick = () => moveForm();
    drawList(el, "stockMoves", {
      list: state().stockMoves,
      heads: ["চালান নং", "তারিখ", "থেকে", "যেখানে", "পণ্য ও পরিমাণ", "অ্যাকশন"],
      row: moveRow,
      text: (m) => [m.challan, m.from, m.to, m.date, fmtDate(m.date), m.note, ...Array.isArray(m.lines) ? m.lines.map((l) => l.fabric) : []],
      placeholder: "চালান নম্বর, শাখা/গুদাম বা পণ্য",
      bind: (root) => bindRowButtons(root, "challan", (id) => printChallan(id))
    });
  }
  function productRows(store) {
    const products = storeProducts(state(), store).filter((f) => num(f.yards) > 0);
    if (!products.length) return '<div class="empty">এই শাখা/গুদামে স্টকে কোনো পণ্য নেই</div>';
    return `<div class="tablewrap">${ledgerTable(["পণ্য", "স্টক", "পরিমাণ"], products.map((f) => `<tr data-search="${esc(latinDigits([f.name, f.code, f.color].join(" ").toLowerCase()))}"><td><b>${esc(f.name)}</b> <span class="small mono">${esc(f.code)}</span></td><td>${esc(stockText(f))}</td><td><input type="number" step="any" min="0" name="move:${esc(f.id)}" value="" aria-label="${esc(`${f.name} (${f.color})`)}: পরিমাণ (${esc(unitName(f))})"></td></tr>`).join(""))}</div>`;
  }
  function moveForm() {
    const stores = choosable(state().godowns).map((g) => g.name);
    if (stores.length < 2) {
      toast("স্থানান্তরের জন্য অন্তত দুটি শাখা/গুদাম লাগে", true);
      return;
    }
    let saved = null;
    modal(
      "নতুন স্টক স্থানান্তর",
      field("তারিখ", "date", today(), "date") + selectField("যেখান থেকে", "from", stores, stores[0]) + selectField("যেখানে", "to", stores, stores[1]) + field("নোট", "note", "") + `<div class="field full"><label for="moveSearch">পণ্য খুঁজুন</label><input id="moveSearch" type="search" autocomplete="off"></div><div class="full move-lines">${productRows(stores[0])}</div>`,
      (data) => {
        const lines = [];
        for (const [name, value2] of data.entries()) {
          if (name.startsWith("move:") && String(value2).trim() !== "") lines.push({ productId: name.slice(5), units: num(value2) });
        }
        saved = recordStockMove({ date: data.get("date"), from: data.get("from"), to: data.get("to"), lines, note: data.get("note") });
      },
      () => offerChallan(saved),
      { doneText: "স্টক স্থানান্তর সংরক্ষণ হয়েছে" }
    );
    const form = $("#modalForm");
    form.elements.from.onchange = () => {
      $(".move-lines", form).innerHTML = productRows(form.elements.from.value);
    };
    $("#moveSearch", form).oninput = (event) => {
      const words = latinDigits(event.target.value.toLowerCase()).split(/\s+/).filter(Boolean);
      for (const tr of $$(".move-lines tr[data-search]", form)) tr.hidden = !words.every((w) => tr.dataset.search.includes(w));
    };
  }
  function offerChallan(move) {
    if (!move) return;
    $("#printOfferText").textContent = `স্টক স্থানান্তর সংরক্ষণ হয়েছে: ${move.challan}`;
    $("#printOfferBtn").onclick = () => {
      $("#printOffer").classList.add("hidden");
      printChallan(move.id);
    };
    $("#printOffer").classList.remove("hidden");
  }
  var CHALLAN_STYLE = "@page{size:A4;margin:12mm}body{font-family:Arial,sans-serif;padding:30px;color:#000}table{width:100%;border-collapse:collapse;margin-top:10px}th,td{border:1px solid #bbb;padding:9px}h2{margin-bottom:4px}.head th{text-align:left;width:30%}.items td:nth-child(3){text-align:right}.signs{display:flex;justify-content:space-between;margin-top:70px}.signs div{border-top:1px solid #000;padding-top:4px;width:40%;text-align:center}";
  function challanPage(move) {
    const shop = state().settings;
    const pair = (label, value2) => `<tr><th>${label}</th><td>${value2}</td></tr>`;
    const lines = (Array.isArray(move.lines) ? move.lines : []).map((l, i) => `<tr><td>${numText(i + 1)}</td><td>${esc(l.fabric)}</td><td>${esc(lineUnits(l))}</td></tr>`).join("");
    return `<!doctype html><html><head><meta charset="utf-8"><title>${esc(move.challan)}</title><style>${CHALLAN_STYLE}</style></head><body><h2>${esc(shop.businessName)}</h2><p>${esc(shop.address)}<br>${esc(shop.phone)}</p><hr><h3>স্টক স্থানান্তর চালান ${esc(move.challan)}</h3><table class="head">` + pair("তারিখ", esc(fmtDate(move.date))) + pair("যেখান থেকে", esc(move.from)) + pair("যেখানে", esc(move.to)) + (move.note ? pair("নোট", esc(move.note)) : "") + `</table><table class="items"><thead><tr><th>ক্রম</th><th>পণ্য</th><th>পরিমাণ</th></tr></thead><tbody>${lines}</tbody></table><div class="signs"><div>প্রেরকের স্বাক্ষর</div><div>গ্রহীতার স্বাক্ষর</div></div><script>print()<\/script></body></html>`;
  }
  function printChallan(id) {
    const move = recordWithId("stockMoves", id);
    if (!move) return;
    const win = window.open("", "_blank", "width=720,height=760");
    if (!win) {
      toast("চালান উইন্ডো খোলা যায়নি: এই অ্যাপের জন্য পপ-আপ চালু করুন", true);
      return;
    }
    win.document.open();
    win.document.write(challanPage(move));
    win.document.close();
  }
  var stockMovesPage = { id: "stockMoves", bn: "স্টক স্থানান্তর", en: "Stock Transfers", menu: () => "fabrics", render: renderStockMoves };

  // client/src/ui/pin-pad.js
  var HOLD_KEY = "veskoPinHold";
  var MAX_WRONG = 5;
  var HOLD_MS = 6e4;
  function readHold() {
    try {
      const held = JSON.parse(localStorage.getItem(HOLD_KEY));
      return { wrong: Number(held && held.wrong) || 0, until: Number(held && held.until) || 0 };
    } catch (error) {
      return { wrong: 0, until: 0 };
    }
  }
  function writeHold(hold) {
    try {
      localStorage.setItem(HOLD_KEY, JSON.stringify(hold));
    } catch (error) {
    }
  }
  function countWrong() {
    const hold = readHold();
    hold.wrong += 1;
    if (hold.wrong >= MAX_WRONG) Object.assign(hold, { wrong: 0, until: Date.now() + HOLD_MS });
    writeHold(hold);
    return hold;
  }
  function secondsHeld() {
    return Math.max(0, Math.ceil((readHold().until - Date.now()) / 1e3));
  }
  var heldText = (seconds) => `পরপর ${numText(MAX_WRONG)}বার ভুল পিন। আর ${numText(seconds)} সেকেন্ড পরে আবার চেষ্টা করুন।`;
  var KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9"];
  function padMarkup({ title, note, people: people2, cancellable }) {
    const persons = people2.map((p, i) => `<label class="pin-person"><input type="radio" name="pinPerson" value="${esc(p.id)}"${i === 0 ? " checked" : ""}><span>${esc(p.name)}</span><small>${esc(roleName(p.role))}</small></label>`).join("");
    const digit = (d) => `<button type="button" class="secondary" data-pin-key="${d}">${numText(Number(d))}</button>`;
    return `<form method="dialog" class="pin-box" novalidate><h3 id="pinTitle">${esc(title)}</h3>${note ? `<p class="pin-note">${esc(note)}</p>` : ""}<fieldset class="pin-people"><legend>কে?</legend>${persons}</fieldset><div class="field"><label for="pinInput">পিন</label><input id="pinInput" name="pin" type="password" inputmode="numeric" autocomplete="off" maxlength="6"></div><div class="pin-keys">${KEYS.map(digit).join("")}<button type="button" class="secondary" data-pin-back aria-label="শেষ অঙ্কটি সরান">⌫</button>${digit("0")}<button type="submit" class="primary">ঢুকুন</button></div><p class="pin-message" role="alert"></p>` + (cancellable ? '<div class="actionrow"><button type="button" class="secondary" data-pin-cancel>বাতিল</button></div>' : "") + "</form>";
  }
  function pinPad({ title, note = "", people: people2, cancellable = false }) {
    const back = document.activeElement;
    const dialog = document.createElement("dialog");
    dialog.className = "pin-pad";
    dialog.setAttribute("aria-labelledby", "pinTitle");
    dialog.innerHTML = padMarkup({ title, note, people: people2, cancellable });
    document.body.appendChild(dialog);
    const input2 = $("#pinInput", dialog);
    const message = $(".pin-message", dialog);
    const form = $("form", dialog);
    let timer = 0;
    const showHold = () => {
      const seconds = secondsHeld();
      for (const el of $$("button, input", dialog)) if (!el.hasAttribute("data-pin-cancel")) el.disabled = seconds > 0;
      if (seconds > 0) message.textContent = heldText(seconds);
      else if (timer) {
        clearInterval(timer);
        timer = 0;
        message.textContent = "";
        input2.focus();
      }
    };
    const hold = () => {
      showHold();
      if (secondsHeld() > 0 && !timer) timer = setInterval(showHold, 1e3);
    };
    return new Promise((resolve) => {
      const finish = (person) => {
        clearInterval(timer);
        dialog.close();
        dialog.remove();
        if (back && back.isConnected && typeof back.focus === "function") back.focus();
        resolve(person);
      };
      dialog.addEventListener("keydown", (event) => event.stopPropagation());
      dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        if (cancellable) finish(null);
      });
      for (const key of $$("[data-pin-key]", dialog)) {
        key.onclick = () => {
          if (input2.value.length < 6) input2.value += key.dataset.pinKey;
          input2.focus();
        };
      }
      $("[data-pin-back]", dialog).onclick = () => {
        input2.value = input2.value.slice(0, -1);
        input2.focus();
      };
      if (cancellable) $("[data-pin-cancel]", dialog).onclick = () => finish(null);
      form.onsubmit = async (event) => {
        event.preventDefault();
        if (secondsHeld() > 0) return hold();
        const chosen2 = new FormData(form).get("pinPerson");
        const person = people2.find((p) => p.id === chosen2);
        const pin = latinDigits(input2.value.trim());
        if (!person || !pin) {
          message.textContent = "পিন লিখুন";
          input2.focus();
          return void 0;
        }
        if (await pinMatches(pin, person.pin)) {
          writeHold({ wrong: 0, until: 0 });
          finish(person);
          return void 0;
        }
        input2.value = "";
        const held = countWrong();
        if (held.until > Date.now()) return hold();
        message.textContent = `ভুল পিন। আর ${numText(MAX_WRONG - held.wrong)}বার ভুল হলে এক মিনিট অপেক্ষা করতে হবে।`;
        input2.focus();
        return void 0;
      };
      dialog.showModal();
      input2.focus();
      hold();
    });
  }

  // client/src/ui/counter.js
  var PAGE_ACTIONS = { settings: "settings", activity: "people", import: "import" };
  var lastInput = Date.now();
  var locking = null;
  function showDuty() {
    const inForce = peopleInForce(state());
    const person = dutyPerson();
    for (const action of ACTIONS) {
      document.body.classList.toggle(`deny-${action}`, inForce && (!person || may(person.role, action) === "no"));
    }
    let bar = $("#dutyBar");
    if (!bar) {
      bar = document.createElement("div");
      bar.id = "dutyBar";
      bar.className = "duty-bar";
      $(".brand-actions").append(bar);
    }
    bar.classList.toggle("hidden", !inForce || !person);
    bar.innerHTML = person ? `<span id="dutyName">দায়িত্বে: <b>${esc(person.name)}</b> (${esc(roleName(person.role))})</span><button id="dutySwitch" class="tinybtn" type="button">বদলান</button>` : "";
    if (person) $("#dutySwitch").onclick = () => lockCounter();
  }
  function lockCounter() {
    if (locking) return locking;
    setDuty(null);
    hideModal();
    document.body.classList.add("locked");
    showDuty();
    locking = (async () => {
      const person = await pinPad({ title: "কে কাজ করছেন?", note: "নিজের নাম বেছে পিন দিন", people: counterPeople(state()) });
      setDuty(person.id);
      lastInput = Date.now();
      document.body.classList.remove("locked");
      locking = null;
      showDuty();
      const action = PAGE_ACTIONS[currentPage()];
      openPage(action && may(person.role, action) === "no" ? "dashboard" : currentPage());
    })();
    return locking;
  }
  function checkDuty() {
    if (locking) return;
    if (peopleInForce(state()) && !dutyPerson()) lockCounter();
    else showDuty();
  }
  function askOwnerPin(texts) {
    const owners = counterPeople(state()).filter((p) => p.role === "owner");
    if (!owners.length) return Promise.resolve(null);
    return pinPad({ title: "মালিকের অনুমতি", note: `এই কাজে মালিকের পিন লাগবে: ${texts.join(", ")}`, people: owners, cancellable: true });
  }
  function idleCheck() {
    if (locking || !peopleInForce(state()) || !dutyPerson()) return;
    if (Date.now() - lastInput >= idleMinutes(state()) * 6e4) lockCounter();
  }
  function startCounter() {
    askOwnerWith(askOwnerPin);
    const touched = () => {
      lastInput = Date.now();
    };
    for (const type of ["pointerdown", "keydown", "wheel"]) document.addEventListener(type, touched, { capture: true, passive: true });
    setInterval(idleCheck, 5e3);
    checkDuty();
  }

  // client/src/ui/number-input.js
  function isNumberInput(el) {
    return el instanceof HTMLInputElement && el.type === "number";
  }
  function typeLatinDigits(event) {
    if (!isNumberInput(event.target) || typeof event.data !== "string" || !/[০-৯]/.test(event.data)) return;
    event.preventDefault();
    document.execCommand("insertText", false, latinDigits(event.data));
  }
  function pasteLatinDigits(event) {
    if (!isNumberInput(event.target) || !event.clipboardData) return;
    const text2 = event.clipboardData.getData("text");
    const plain = latinDigits(text2).replace(/[\s,৳]/g, "");
    if (plain === text2 || !/^[-+]?(\d+\.?\d*|\.\d+)$/.test(plain)) return;
    event.preventDefault();
    document.execCommand("insertText", false, plain);
  }
  function keepNumberOnWheel(event) {
    const input2 = event.target;
    if (!isNumberInput(input2) || document.activeElement !== input2) return;
    event.preventDefault();
    for (let el = input2.parentElement; el; el = el.parentElement) {
      const style = getComputedStyle(el);
      if (/(auto|scroll)/.test(style.overflowY + style.overflowX) && (el.scrollHeight > el.clientHeight || el.scrollWidth > el.clientWidth)) {
        el.scrollBy(event.deltaX, event.deltaY);
        return;
      }
    }
  }

  // client/src/ui/window.js
  var windowDrag = null;
  var windowResize = null;
  function viewportSize() {
    return { W: window.innerWidth, H: window.innerHeight };
  }
  function writeWindowSize() {
    const box = $("#appWindow").getBoundingClientRect();
    $("#windowDimension").textContent = `${Math.round(box.width)} × ${Math.round(box.height)}`;
  }
  function placeWindow(place) {
    const win = $("#appWindow");
    for (const key of ["left", "top", "width", "height"]) {
      if (key in place) win.style[key] = `${place[key]}px`;
    }
    win.style.transform = "none";
  }
  function insideViewport(left, top, size) {
    const { W, H } = viewportSize();
    return {
      left: Math.min(Math.max(0, left), Math.max(0, W - size.width)),
      top: Math.min(Math.max(0, top), Math.max(0, H - size.height))
    };
  }
  function normalWindow() {
    const win = $("#appWindow");
    win.classList.remove("maximized", "closed");
    $("#appLauncher").classList.add("hidden");
    const { W, H } = viewportSize();
    const width = Math.max(300, Math.min(1180, W - 12));
    const height = W <= 720 ? Math.max(360, H - 12) : Math.max(360, Math.min(720, H - 12));
    placeWindow({ left: Math.max(0, (W - width) / 2), top: Math.max(0, (H - height) / 2), width, height });
    writeWindowSize();
  }
  function maximizeWindow() {
    const win = $("#appWindow");
    win.classList.remove("closed");
    win.classList.add("maximized");
    $("#appLauncher").classList.add("hidden");
    Object.assign(win.style, { left: "0px", top: "0px", width: "100%", height: "100%", transform: "none" });
    writeWindowSize();
  }
  function closeWindow() {
    $("#appWindow").classList.add("closed");
    $("#appLauncher").classList.remove("hidden");
  }
  function capturePointer(el, event) {
    try {
      if (el.setPointerCapture) el.setPointerCapture(event.pointerId);
    } catch (error) {
    }
  }
  function resizeWindowTo(event) {
    const { W, H } = viewportSize();
    const start = windowResize;
    const dx = event.clientX - start.x;
    const dy = event.clientY - start.y;
    const minWidth = Math.min(520, Math.max(300, W - 12));
    const minHeight = Math.min(430, Math.max(360, H - 12));
    let { left, top, width, height } = start;
    if (start.corner.includes("e")) width = start.width + dx;
    if (start.corner.includes("s")) height = start.height + dy;
    if (start.corner.includes("w")) {
      width = start.width - dx;
      left = start.left + dx;
    }
    if (start.corner.includes("n")) {
      height = start.height - dy;
      top = start.top + dy;
    }
    if (width < minWidth) {
      if (start.corner.includes("w")) left -= minWidth - width;
      width = minWidth;
    }
    if (height < minHeight) {
      if (start.corner.includes("n")) top -= minHeight - height;
      height = minHeight;
    }
    width = Math.min(width, W);
    height = Math.min(height, H);
    left = Math.min(Math.max(0, left), W - width);
    top = Math.min(Math.max(0, top), H - height);
    placeWindow({ left, top, width, height });
    writeWindowSize();
  }
  function windowViewportChanged() {
    const win = $("#appWindow");
    if (win.classList.contains("closed")) return;
    if (win.classList.contains("maximized")) {
      maximizeWindow();
      return;
    }
    const box = win.getBoundingClientRect();
    placeWindow(insideViewport(box.left, box.top, box));
  }
  function initAppWindow() {
    const win = $("#appWindow");
    const bar = $("#appTitlebar");
    const maximized = () => win.classList.contains("maximized");
    const onButton = (event) => event.target instanceof Element && event.target.closest("button") !== null;
    const endPointer = () => {
      windowDrag = null;
      windowResize = null;
    };
    endPointer();
    normalWindow();
    $("#normalWindowBtn").onclick = normalWindow;
    $("#maxWindowBtn").onclick = maximizeWindow;
    $("#closeWindowBtn").onclick = closeWindow;
    $("#reopenApp").onclick = normalWindow;
    bar.addEventListener("dblclick", (event) => {
      if (onButton(event)) return;
      if (maximized()) normalWindow();
      else maximizeWindow();
    });
    bar.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || onButton(event) || maximized()) return;
      const box = win.getBoundingClientRect();
      windowDrag = { x: event.clientX, y: event.clientY, left: box.left, top: box.top };
      capturePointer(bar, event);
    });
    bar.addEventListener("pointermove", (event) => {
      if (!windowDrag) return;
      const box = win.getBoundingClientRect();
      const left = windowDrag.left + (event.clientX - windowDrag.x);
      const top = windowDrag.top + (event.clientY - windowDrag.y);
      placeWindow(insideViewport(left, top, box));
    });
    bar.addEventListener("pointerup", endPointer);
    bar.addEventListener("pointercancel", endPointer);
    for (const handle of $$("[data-resize]", win)) {
      handle.addEventListener("pointerdown", (event) => {
        if (maximized()) return;
        event.preventDefault();
        event.stopPropagation();
        const box = win.getBoundingClientRect();
        windowResize = {
          corner: handle.dataset.resize,
          x: event.clientX,
          y: event.clientY,
          left: box.left,
          top: box.top,
          width: box.width,
          height: box.height
        };
        capturePointer(handle, event);
      });
      handle.addEventListener("pointermove", (event) => {
        if (windowResize && windowResize.corner === handle.dataset.resize) resizeWindowTo(event);
      });
      handle.addEventListener("pointerup", endPointer);
      handle.addEventListener("pointercancel", endPointer);
    }
    if (typeof ResizeObserver === "function") {
      new ResizeObserver(() => {
        if (!win.classList.contains("closed")) writeWindowSize();
      }).observe(win, { box: "border-box" });
    }
    window.addEventListener("resize", windowViewportChanged);
    writeWindowSize();
  }

  // client/src/main.js
  if (IS_DESKTOP) {
    const beat = () => {
      try {
        const sent = performance.now();
        fetch("/api/heartbeat", { method: "POST", cache: "no-store", keepalive: true }).then((response) => heartbeatAnswered(response, sent), () => heartbeatFailed());
      } catch (e) {
      }
    };
    beat();
    setInterval(beat, 5e3);
  }
  if (IS_DESKTOP && typeof globalThis.gc === "function" && /^#bench=\d{1,5}$/.test(location.hash)) {
    const driver = document.createElement("script");
    driver.src = `http://127.0.0.1:${location.hash.slice(7)}/driver.js`;
    document.head.appendChild(driver);
  }
  var MENU = [
    dashboardPage,
    storesPage,
    productsPage,
    purchasesPage,
    salesPage,
    customersPage,
    suppliersPage,
    paymentsPage,
    expensesPage,
    reportsPage,
    settingsPage
  ];
  var SUBPAGES = [
    ledgerPage,
    cashbookPage,
    accountbookPage,
    chequesPage,
    activityPage,
    importPage,
    stockMovesPage,
    stockCountPage,
    reorderPage,
    quotesPage
  ];
  async function init() {
    try {
      initAppWindow();
      await adoptAtStartUp();
      applySettings();
      renderNav();
      openPage("dashboard");
      if (!hasStoredBooks()) startOwnBooks({ firstStart: true });
      startCounter();
      requestAnimationFrame(() => setTimeout(() => {
        performance.mark("dashboard shown");
        keepAdoptedText();
        setTimeout(() => {
          prepareFirstSave();
          performance.mark("start-up done");
        }, 0);
      }, 0));
      if (!IS_DESKTOP) registerWorker();
    } catch (error) {
      console.error(error);
      const shown2 = await storeFailure(error);
      if (!halted()) toast(`অ্যাপ চালু করতে সমস্যা: ${shown2 && shown2.message}`, true);
    }
  }
  function registerWorker() {
    try {
      if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {
      });
    } catch (error) {
    }
  }
  subscribe((what) => {
    if (what === "saved") updateStatusUI();
    else if (what === "settings") applySettings();
    else redrawStored();
    if (isReady()) checkDuty();
  });
  usePages(MENU, SUBPAGES);
  $("#modalClose").onclick = hideModal;
  $("#modalCancel").onclick = hideModal;
  document.addEventListener("keydown", closeModalOnEscape);
  document.addEventListener("keydown", keepTabInModal);
  document.addEventListener("keydown", counterShortcut);
  document.addEventListener("beforeinput", typeLatinDigits);
  document.addEventListener("paste", pasteLatinDigits);
  document.addEventListener("wheel", keepNumberOnWheel, { passive: false });
  $("#printOfferClose").onclick = hidePrintOffer;
  $("#printOffer").addEventListener("keydown", (event) => {
    if (event.key === "Escape") hidePrintOffer();
  });
  $("#backupBtn").onclick = () => backup();
  $("#restoreInput").onchange = (event) => restoreBackup(event);
  $("#restoreBtn").onclick = () => $("#restoreInput").click();
  $("#demoStartBtn").onclick = () => isReady() && startOwnBooks();
  $("#bnBtn").onclick = () => setLanguage("bn");
  $("#enBtn").onclick = () => setLanguage("en");
  var QUICK_ACTIONS = {
    sale: () => isReady() && saleForm(),
    purchase: () => isReady() && purchaseForm(),
    collection: () => isReady() && collectionForm(),
    report: () => openPage("reports")
  };
  var SHORTCUTS = { KeyS: "sale", KeyP: "purchase", KeyC: "collection" };
  function counterShortcut(event) {
    if (!$("#modal").classList.contains("hidden") || event.ctrlKey || event.metaKey) return;
    if (event.altKey && !event.shiftKey && SHORTCUTS[event.code]) {
      event.preventDefault();
      QUICK_ACTIONS[SHORTCUTS[event.code]]();
      return;
    }
    const typing = event.target instanceof HTMLElement && event.target.closest("input, select, textarea, [contenteditable]");
    if (event.key === "/" && !event.altKey && !typing) {
      const search = $('#content input[type="search"]');
      if (search) {
        event.preventDefault();
        search.focus();
      }
    }
  }
  for (const el of $$("[data-quick]")) el.onclick = () => QUICK_ACTIONS[el.dataset.quick]();
  $(".qgrid button:not([data-quick])").onclick = () => window.print();
  window.addEventListener("beforeprint", fillPrintHead);
  setInterval(tickClock, 1e3);
  init();
})();
