// The page's core for quick synchronous calls from event handlers: the shared hook.
export { useLoadedCore } from '../../lib/core/useLoadedCore';
