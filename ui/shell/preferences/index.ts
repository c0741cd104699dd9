export * from './preferences';
export { MAX_FAVORITES, MAX_RECENTS } from './toolLists';
