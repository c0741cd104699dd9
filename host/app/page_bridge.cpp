/*
 * Builds the two scripts of the page bridge: the start script, whose placeholders are filled with
 * JSON-quoted config fields, and per-event scripts that call the dispatcher the start script
 * defines under config.dispatcherName. In the start script, invoke POSTs to base plus the
 * URI-encoded command name with the secret header. It resolves with the parsed JSON answer (null
 * for an empty body) and rejects with the answer's text on a non-OK status. listen keeps handlers
 * in a map of sets and resolves to an unlisten function. The dispatcher walks a copy of each set,
 * so handlers that unlisten during a call do not disturb the walk, and it logs a handler's throw
 * without stopping the others.
 */
#include "host/app/page_bridge.h"

namespace brambix::host {
namespace {

// Placeholders @SECRET@, @BASE@, @PLATFORM@ and @DISPATCH@ are replaced with
// JSON string literals. Everything the script needs later is taken now, while
// only the host's own code has run in this document.
constexpr std::string_view kStartScript = R"JS((() => {
  'use strict';
  const secret = @SECRET@;
  const base = @BASE@;
  const platform = @PLATFORM@;
  const dispatcher = @DISPATCH@;
  const global = window;
  const apply = Reflect.apply;
  const defineProperty = Object.defineProperty;
  const freeze = Object.freeze;
  const create = Object.create;
  const keys = Object.keys;
  const P = Promise;
  const then = Promise.prototype.then;
  const fetchFn = global.fetch;
  const textOf = Response.prototype.text;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const encode = encodeURIComponent;
  const U8 = Uint8Array;
  const AB = ArrayBuffer;
  const isView = ArrayBuffer.isView;
  const queue = queueMicrotask;
  const logError = console.error;
  const listeners = new Map();
  const mapGet = Map.prototype.get;
  const mapSet = Map.prototype.set;

  // A Blob body crashes the engine inside the host, so bytes go as an
  // ArrayBuffer (copied when the view covers only part of its buffer).
  const bodyOf = (args) => {
    if (args instanceof AB) return [args, 'application/octet-stream'];
    if (isView(args)) {
      const view = new U8(args.buffer, args.byteOffset, args.byteLength);
      if (view.byteOffset === 0 && view.byteLength === args.buffer.byteLength) {
        return [view.buffer, 'application/octet-stream'];
      }
      const copy = new U8(view.byteLength);
      copy.set(view);
      return [copy.buffer, 'application/octet-stream'];
    }
    return [stringify(args === undefined || args === null ? {} : args), 'application/json'];
  };

  const invoke = (command, args, options) =>
    new P((resolve, reject) => {
      const [body, type] = bodyOf(args);
      const headers = create(null);
      const extra = options && options.headers;
      if (extra) for (const name of keys(extra)) headers[name] = String(extra[name]);
      headers['content-type'] = type;
      headers['x-brambix-ipc'] = secret;
      const request = apply(fetchFn, global, [base + encode(String(command)), { method: 'POST', headers, body }]);
      apply(then, request, [
        (response) =>
          apply(then, apply(textOf, response, []), [
            (text) => {
              if (!response.ok) return reject(text);
              try {
                resolve(text === '' ? null : parse(text));
              } catch (error) {
                reject('Failed to read the host\'s answer: ' + String(error));
              }
            },
            (error) => reject(String(error && error.message ? error.message : error)),
          ]),
        (error) => reject(String(error && error.message ? error.message : error)),
      ]);
    });

  const listen = (event, handler) => {
    const name = String(event);
    let set = apply(mapGet, listeners, [name]);
    if (!set) {
      set = new Set();
      apply(mapSet, listeners, [name, set]);
    }
    const entry = (payload) => handler(payload);
    set.add(entry);
    // Resolved a moment later, as a host's confirmation would be.
    return new P((resolve) => queue(() => resolve(() => { set.delete(entry); })));
  };

  defineProperty(global, dispatcher, {
    value: (event, payload) => {
      const set = apply(mapGet, listeners, [event]);
      if (!set) return;
      for (const entry of [...set]) {
        try {
          entry(payload);
        } catch (error) {
          apply(logError, console, ['Failed to handle the host event ' + event + ':', error]);
        }
      }
    },
    enumerable: false, writable: false, configurable: false,
  });
  defineProperty(global, '__BRAMBIX_DESKTOP__', { value: true, enumerable: true, writable: false, configurable: false });
  defineProperty(global, '__BRAMBIX_IPC__', {
    value: freeze({ platform, invoke, listen }),
    enumerable: true, writable: false, configurable: false,
  });
})();
)JS";

// Gives a double-quoted, escaped JSON string literal, so linux becomes "linux" with its quotes;
// with nlohmann's default strict handling, dump() throws on bytes that are not valid UTF-8.
std::string jsonText(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  // The next search starts after the inserted value, so a value that itself contains the
  // placeholder is not expanded again and the loop ends; each pass replaces the leftmost remaining
  // match.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::string pageStartScript(const PageBridgeConfig& config) {
  // Every field goes through jsonText, so quotes, backslashes and line breaks in a secret or URL
  // cannot end the literal and change the script around it.
  std::string script(kStartScript);
  replaceAll(script, "@SECRET@", jsonText(config.secret));
  replaceAll(script, "@BASE@", jsonText(config.commandBaseUrl));
  replaceAll(script, "@PLATFORM@", jsonText(config.platform));
  replaceAll(script, "@DISPATCH@", jsonText(config.dispatcherName));
  return script;
}

std::string eventDispatchScript(const PageBridgeConfig& config, std::string_view event, const nlohmann::json& payload) {
  // JSON text is a valid script expression; dump() escapes what could end it.
  const std::string name = jsonText(config.dispatcherName);
  // The dispatcher is looked up by bracket access with a quoted name, so the name need not be an
  // identifier, and the typeof check makes the script do nothing in a document where the start
  // script has not defined it. The replace handler turns invalid UTF-8 in the payload into U+FFFD
  // rather than throwing, and ensure_ascii false leaves other characters unescaped.
  return "(() => { const d = window[" + name + "]; if (typeof d === 'function') d(" + jsonText(event) + ", " +
         payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "); })();";
}

}  // namespace brambix::host
