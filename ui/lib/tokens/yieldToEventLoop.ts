// One turn of the event loop, so input events, timers and a newer count get their chance
// between chunks. A posted message is used: a zero timer is stretched to 4 ms once timers
// nest, which adds seconds over a long text, and a prioritised yield (scheduler.yield) runs
// ahead of timers, so the input's debounce could not fire until the whole count had ended.

export function yieldToEventLoop(): Promise<void> {
  if (typeof MessageChannel === 'undefined') return new Promise((resolve) => setTimeout(resolve, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}
