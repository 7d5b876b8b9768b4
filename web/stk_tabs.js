// One tab at a time holds the programs and their files: the others say so
// and wait. Web Locks where the browser has them; else the tabs ask each
// other on a BroadcastChannel. A waiting tab may ask the holder to let go:
// the holder stores what is open, stops and tells its user.
"use strict";

const StkTabs = (() => {
  const LOCK = "stoffkit-programme";
  const CHANNEL = "stoffkit-tabs";
  const ASK_MS = 250;
  const me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(CHANNEL) : null;

  let holding = false;
  let release = null;         // ends the held lock
  let onAskedToLetGo = null;  // set by the holder

  if (channel) {
    channel.addEventListener("message", (e) => {
      const m = e.data || {};
      if (m.from === me) return;
      if (m.type === "wer" && holding) channel.postMessage({ type: "ich", from: me });
      if (m.type === "loslassen" && holding && onAskedToLetGo) onAskedToLetGo();
    });
  }

  // Resolves true once this tab holds the programs; waiting (false at
  // first) calls onWaiting, and holds as soon as the other tab lets go.
  function acquire(onWaiting) {
    if (navigator.locks && navigator.locks.request) return acquireLock(onWaiting);
    if (channel) return acquireByAsking(onWaiting);
    holding = true;   // nothing to agree with: the only tab we can know of
    return Promise.resolve(true);
  }

  function acquireLock(onWaiting) {
    return new Promise((resolve) => {
      const hold = () => new Promise((r) => { holding = true; release = () => { holding = false; r(); }; resolve(true); });
      navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        onWaiting();
        navigator.locks.request(LOCK, () => hold());
        return undefined;
      });
    });
  }

  function acquireByAsking(onWaiting) {
    return new Promise((resolve) => {
      let answered = false;
      const listen = (e) => { if (e.data && e.data.type === "ich") answered = true; };
      channel.addEventListener("message", listen);
      channel.postMessage({ type: "wer", from: me });
      const check = () => {
        if (!answered) {
          channel.removeEventListener("message", listen);
          holding = true;
          release = () => { holding = false; channel.postMessage({ type: "frei", from: me }); };
          resolve(true);
          return;
        }
        onWaiting();
        // Ask again when the holder says it is free, or now and then.
        answered = false;
        const again = (e) => {
          if (e.data && e.data.type === "frei") { channel.removeEventListener("message", again); retry(); }
        };
        channel.addEventListener("message", again);
        const retry = () => { channel.removeEventListener("message", again); answered = false;
          channel.postMessage({ type: "wer", from: me }); setTimeout(check, ASK_MS); };
        setTimeout(retry, 2000);
      };
      setTimeout(check, ASK_MS);
    });
  }

  function letGo() {
    if (release) { const r = release; release = null; r(); }
    holding = false;
  }

  function askHolderToLetGo() {
    if (channel) channel.postMessage({ type: "loslassen", from: me });
  }

  return {
    acquire,
    letGo,
    askHolderToLetGo,
    get holding() { return holding; },
    set onAskedToLetGo(f) { onAskedToLetGo = f; },
  };
})();
