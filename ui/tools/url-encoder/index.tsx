import { UrlEncoder } from './UrlEncoder';

export default UrlEncoder;
