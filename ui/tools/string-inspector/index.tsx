import { StringInspector } from './StringInspector';

export default StringInspector;
