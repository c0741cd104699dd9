import { Base64Converter } from './Base64Converter';

export default Base64Converter;
