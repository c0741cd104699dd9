import { JsonToTypeScript } from './JsonToTypeScript';

export default JsonToTypeScript;
