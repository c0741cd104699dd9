export * from './actions';
export * from './keyBinding';
export * from './bindingsStore';
export * from './globalShortcut';
export * from './globalShortcutStore';
export * from './recordPress';
export { currentPlatform, isMacPlatform } from './platform';
